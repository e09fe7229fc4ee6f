#pragma once
// The help shipped inside the program: one page per analysis, compiled in as
// the resource folder ":/help", shown in a plain viewer.
#include <QDialog>
#include <QString>
#include <string_view>

class QTextBrowser;

namespace velmora {

// The resource path of the page of an action's sub-analysis,
// ":/help/<action>-<sub>.html" (sub 0 for an action that serves no
// sub-analysis).
QString helpPagePath(std::string_view action, int sub);
// The page of what a group shows at that sub value: the first registered
// action of the group serving it. Empty when no action serves it.
QString helpPageFor(std::string_view group, int sub);

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // Loads the page at `path`; false when the program holds no such page.
    bool showPage(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace velmora
