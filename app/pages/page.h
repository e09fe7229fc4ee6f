#pragma once
// An input page: a widget whose named controls are the inputs of one or more
// engine actions. The main window gathers the texts, runs the action named by
// the page, and writes the outcome back; a page adds only what is its own
// (layout, key moves between its edits, what a sub-analysis shows).
#include <QString>
#include <QWidget>
#include <map>
#include <string>

namespace velmora {

struct Outcome;

class Page : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Show the labels, edits and button captions of the group's sub-analysis.
    virtual void applySub(int sub);
    // The control that receives the focus after navigation and calculation.
    // A raw-data title page returns null when the grid SGrid3 takes the focus
    // (the window then puts the cursor on column 1, row 2).
    virtual QWidget* firstInput() const = 0;
    // The page's control texts by objectName: edits their text, check boxes
    // and radio buttons "1"/"0", combo boxes their index, spin boxes their value.
    virtual std::map<std::string, std::string> controlTexts() const;
    // Write back edit texts by objectName.
    virtual void applyEdits(const std::map<std::string, std::string>& edits);
    // Set controls from texts in the form controlTexts() gives (an example's
    // inputs): edits, check boxes, radio buttons, combo boxes, spin boxes.
    virtual void applyControlTexts(const std::map<std::string, std::string>& texts);
    // Empty every edit of the page (the "清除" buttons).
    void clearEdits();
    // Builds what the page left out when it was made because it is hidden
    // (a tab not shown). The window calls it once its first frame is up, or
    // at once for a page made after that.
    virtual void buildHidden() {}

signals:
    // The page asks the window to run an engine action: a calculate button
    // was pressed, or Enter on the page's last input.
    void calculateRequested(const QString& action);
    // A "清除" button: the window clears the result view.
    void clearRequested();
};

// Calculate buttons carry the action they run in this dynamic property, so the
// window can enable exactly the actions the engine has and paint the rest silver.
inline constexpr const char* kActionProperty = "velmoraAction";

}  // namespace velmora
