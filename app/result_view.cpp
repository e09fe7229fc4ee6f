/*
 * Shows a generated report in a text browser and copies it in several forms. showReport keeps the
 * document as given in report_ and displays a converted copy whose table cells carry anchors with
 * the index of their source cell. selectionText follows those anchors back to the source cells
 * that sourceCells cuts out of report_, so a copy keeps the report's own markup. The popup menu
 * and Ctrl+C both lead to the copy slots, and selectionText gives nothing while report_ is empty.
 */
#include "app/result_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextTable>
#include <set>
#include <tuple>
#include <optional>
#include <vector>

#include "app/fonts.h"
#include "app/grids/grid_view.h"
#include "qtreport/report_html.h"
#include "report/html.h"

namespace velmora {

namespace {

// The cells of a generated document in document order: each from its "<td"
// to just before its "</td>". Report cells never nest.
std::vector<QString> sourceCells(const QString& document) {
    // The character after "<td" must be whitespace or ">", so tags that merely begin with those
    // letters are not taken as cells.
    static const QRegularExpression open(R"(<td[\s>])");
    std::vector<QString> cells;
    for (auto it = open.globalMatch(document); it.hasNext();) {
        const auto match = it.next();
        // The close is searched from the cell's own start, so "<td>1</td><td>2</td>" gives "<td>1"
        // and "<td>2" without closing tags, which selectionText adds back; a cell with no later
        // "</td>" runs to the end of the document.
        const qsizetype end = document.indexOf("</td>", match.capturedStart());
        cells.push_back(document.mid(match.capturedStart(),
                                     end < 0 ? -1 : end - match.capturedStart()));
    }
    return cells;
}

QString toQ(const std::string& text) { return QString::fromStdString(text); }

// Walks every block and fragment of the cell and returns the number after kCellAnchor in the first
// matching anchor name; nullopt when none is found. A tail that is not a number gives 0 from
// toInt.
std::optional<int> cellIndex(const QTextTableCell& cell) {
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        for (auto block_it = it.currentBlock().begin(); !block_it.atEnd(); ++block_it) {
            for (const QString& name : block_it.fragment().charFormat().anchorNames())
                if (name.startsWith(qtreport::kCellAnchor))
                    return name.mid(int(strlen(qtreport::kCellAnchor))).toInt();
        }
    }
    return std::nullopt;
}

// Selects from the cell's first to its last cursor position; paragraph breaks inside the cell come
// back as U+2029, as selectedText gives them.
QString cellText(const QTextTableCell& cell) {
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

}  // namespace

ResultView::ResultView(QWidget* parent) : QTextBrowser(parent), popup_(new QMenu(this)) {
    setObjectName("jg1");
    // Clicking a link does not navigate, so the shown report is never replaced by another page.
    setOpenLinks(false);
    // Lines break between words only, never inside a number; a table too
    // wide for the view then scrolls sideways.
    setWordWrapMode(QTextOption::WordWrap);
    popup_->setObjectName("jg1PopupMenu1");
    // The view answers these keys itself; the menu shows them.
    showShortcut(addPopupAction("jg1_selectall", "全选", &ResultView::selectAllReport), QKeySequence::SelectAll);
    showShortcut(addPopupAction("jg1_copy", "复制", &ResultView::copySelection), QKeySequence::Copy);
    addPopupAction("jg1_copygrid", "复制表格", &ResultView::copyGrid);
    addPopupAction("jg1_copytext", "复制全部文本", &ResultView::copyAllText);
    addPopupAction("jg1_clear", "清除", &ResultView::clearReport);
}

QAction* ResultView::addPopupAction(const char* name, const QString& caption,
                                    void (ResultView::*slot)()) {
    auto* action = popup_->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void ResultView::showReport(const QString& document) {
    report_ = document;
    // The report names the font of the settings, which a copy keeps; shown
    // here, a family that is not installed gives way to one that is.
    static const QRegularExpression family(R"re(font-family:([^;"]*))re");
    QString html = qtreport::viewHtml(document, true);
    // Only the first font-family in the shown copy is replaced; report_ still names the family of
    // the settings.
    const auto match = family.match(html);
    if (match.hasMatch())
        html.replace(match.capturedStart(1), match.capturedLength(1), installedFamily(match.captured(1)));
    setHtml(html);
}

void ResultView::clearReport() {
    report_.clear();
    clear();
}

void ResultView::selectAllReport() { selectAll(); }

QString ResultView::reportText() const {
    return toQ(report::report_text(report_.toStdString()));
}

QString ResultView::selectionText() const {
    const QTextCursor selection = textCursor();
    // Nothing to copy without a selection or after clearReport.
    if (!selection.hasSelection() || report_.isEmpty()) return {};
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    QTextCursor probe(document());
    probe.movePosition(QTextCursor::End);
    // A selection from the very start to the end counts as the whole report, so its text comes
    // from the engine rather than from what the view shows.
    if (start == 0 && end >= probe.position()) return reportText();

    QTextCursor at(document());
    at.setPosition(start);
    QTextTable* start_table = at.currentTable();
    at.setPosition(end);
    // Both ends lie in the same cell of the same table, so the shown text of that part is enough;
    // non-breaking spaces are dropped.
    if (start_table && at.currentTable() == start_table &&
        start_table->cellAt(start) == start_table->cellAt(end))
        return selection.selectedText().replace(QChar::Nbsp, "");

    const std::vector<QString> cells = sourceCells(report_);
    QString text;
    QString rows;  // report markup of the touched rows, copied through htmlcopy
    QTextTable* row_table = nullptr;
    int row = -1;
    // Closes the open cell and row, passes the collected rows to htmlcopy and appends its text.
    // Because it runs at each block outside tables and once at the end, each run of touched table
    // rows becomes one htmlcopy call.
    auto flushRows = [&] {
        if (row_table) rows += "</td></tr>";
        if (!rows.isEmpty()) text += toQ(report::htmlcopy(rows.toStdString()));
        rows.clear();
        row_table = nullptr;
        row = -1;
    };
    // A cell of several paragraphs yields one block per paragraph; the set keeps such a cell from
    // being copied more than once.
    std::set<std::tuple<QTextTable*, int, int>> seen;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        QTextCursor in_block(block);
        QTextTable* table = in_block.currentTable();
        if (!table) {
            flushRows();
            // Only the selected part of a block is taken, e.g. a selection from 5 in a block at 0
            // of length 12 takes positions 5 to 11, leaving out the block separator.
            const int from = std::max(start, block.position());
            const int to = std::min(end, block.position() + block.length() - 1);
            QTextCursor part(document());
            part.setPosition(from);
            part.setPosition(to, QTextCursor::KeepAnchor);
            const QString shown = part.selectedText().replace(QChar::Nbsp, "").trimmed();
            if (!shown.isEmpty()) text += shown + "\r\n";
            continue;
        }
        const QTextTableCell cell = table->cellAt(block.position());
        if (!seen.insert({table, cell.row(), cell.column()}).second) continue;
        // A new table row closes the previous one and opens a <tr>; a further cell of the same row
        // only closes the previous cell, since source cells come without their "</td>".
        if (table != row_table || cell.row() != row) {
            if (row_table) rows += "</td></tr>";
            rows += "<tr>";
            row_table = table;
            row = cell.row();
        } else {
            rows += "</td>";
        }
        const std::optional<int> index = cellIndex(cell);
        // A cell with an anchor inside the source range copies its source markup whole; otherwise
        // its shown text, escaped, stands in a bare <td>.
        if (index && *index < int(cells.size()))
            rows += cells[*index];
        else
            rows += "<td>" + cellText(cell).toHtmlEscaped();
    }
    flushRows();
    return text;
}

void ResultView::copySelection() {
    QApplication::clipboard()->setText(selectionText());
}

void ResultView::copyGrid() {
    // selectAll shows that everything was copied; the clipboard gets the report both as HTML built
    // from report_ and as the engine's text.
    selectAll();
    auto* data = new QMimeData;
    data->setHtml(qtreport::viewHtml(report_, false));
    data->setText(reportText());
    QApplication::clipboard()->setMimeData(data);
}

void ResultView::copyAllText() {
    selectAll();
    QApplication::clipboard()->setText(reportText());
}

void ResultView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+C is matched besides the platform's Copy binding, so both go through copySelection
    // instead of the browser's default copy.
    if (event->matches(QKeySequence::Copy) ||
        (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier))) {
        copySelection();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

// The view's own menu replaces the browser's default context menu.
void ResultView::contextMenuEvent(QContextMenuEvent* event) { popup_->exec(event->globalPos()); }

}  // namespace velmora
