#pragma once
// The result view jg1: shows the report an action built and copies it.
// The generated document is kept as it came from the engine; the view shows
// the copy Qt's text engine needs (qtreport/report_html.h).
#include <QString>
#include <QTextBrowser>

class QAction;
class QMenu;

namespace velmora {

class ResultView : public QTextBrowser {
    Q_OBJECT
public:
    explicit ResultView(QWidget* parent = nullptr);

    // showResult without the tab switch; clearResult.
    void showReport(const QString& document);
    void clearReport();
    // The generated document, empty after clearReport().
    const QString& report() const { return report_; }

    // The tab-separated text of the selection ("复制"). A selection inside one
    // cell gives its text; otherwise every cell the selection touches is
    // copied whole, in the report's own markup, through the engine's htmlcopy.
    QString selectionText() const;
    // The text of the whole report ("复制全部文本").
    QString reportText() const;

    QMenu* popupMenu() const { return popup_; }

public slots:
    void selectAllReport();  // jg1_selectall "全选"
    void copySelection();    // jg1_copy "复制", Ctrl+C
    void copyGrid();         // jg1_copygrid "复制表格"
    void copyAllText();      // jg1_copytext "复制全部文本"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* addPopupAction(const char* name, const QString& caption, void (ResultView::*slot)());

    QString report_;
    QMenu* popup_;
};

}  // namespace velmora
