#pragma once
// How the result view has laid a report out: the cells whose number was
// broken over lines.
#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "app/result_view.h"

namespace velmora::test {

// The texts of the table cells holding a digit that take more than one line.
inline QStringList brokenNumberCells(ResultView& view) {
    view.document()->documentLayout()->documentSize();  // lays the whole report out
    static const QRegularExpression digit("[0-9]");
    QStringList broken;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable() || !block.text().contains(digit)) continue;
        if (block.layout() && block.layout()->lineCount() > 1) broken << block.text();
    }
    return broken;
}

}  // namespace velmora::test
