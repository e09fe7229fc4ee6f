#include "qtreport/report_html.h"

#include <QRegularExpression>

namespace velmora::qtreport {

namespace {

constexpr const char* kCellBorder = "border-width:1px;border-style:solid;border-color:#C0C0C0";

// A cell of at most this many characters is never broken over lines: the
// numbers, P values and short labels of a wide table keep their line and
// the table grows instead. Longer texts (notes) wrap between words.
constexpr qsizetype kUnbrokenCell = 24;

// The number of characters a cell's markup shows: tags dropped, an entity
// one character.
qsizetype shownLength(QStringView inner) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == '<') {
            const qsizetype close = inner.indexOf('>', i);
            if (close < 0) break;
            i = close;
            continue;
        }
        if (inner[i] == '&') {
            const qsizetype semicolon = inner.indexOf(';', i);
            if (semicolon > i && semicolon - i <= 10) i = semicolon;
        }
        ++length;
    }
    return length;
}

}  // namespace

QString viewHtml(const QString& document, bool anchors) {
    QString html = document;
    html.replace(R"(class="table_style")",
                 R"(class="table_style" border="1" bordercolor="#C0C0C0" )"
                 R"(style="border-collapse:collapse;border:1px solid #C0C0C0;")");
    // An opening "<table style=..." would now carry two style attributes;
    // the width must win, so fold the border into the first one.
    static const QRegularExpression doubled(
        R"re(<table style="([^"]*)"([^>]*) style="([^"]*)")re");
    html.replace(doubled, R"(<table style="\1;\3"\2)");
    // QTextDocument reads a table's width from the attribute only.
    static const QRegularExpression width(R"re(<table style="width:\s*([0-9.]+%))re");
    html.replace(width, R"(<table width="\1" style="width:\1)");
    static const QRegularExpression cell(R"(<td([\s>]))");
    QString out;
    out.reserve(html.size() + html.size() / 4);
    qsizetype from = 0;
    int index = 0;
    for (auto it = cell.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        out += html.mid(from, match.capturedStart() - from);
        const qsizetype close = html.indexOf('>', match.capturedStart());
        QString open = html.mid(match.capturedStart(), close - match.capturedStart() + 1);
        if (!open.contains("align=")) open.insert(3, R"( align="center")");
        // A row's cells differ in height where Chinese and Latin faces mix.
        if (!open.contains("valign=")) open.insert(3, R"( valign="middle")");
        // Collapsed borders are drawn from the cells' own borders.
        QString style = kCellBorder;
        const qsizetype end = html.indexOf("</td>", close);
        const QStringView inner = QStringView(html).mid(close + 1, end < 0 ? -1 : end - close - 1);
        if (shownLength(inner) <= kUnbrokenCell) style += ";white-space:nowrap";
        if (open.contains("style=\""))
            open.replace("style=\"", "style=\"" + style + ";");
        else
            open.insert(3, QString(R"( style="%1")").arg(style));
        out += open;
        if (anchors) out += QString(R"(<a name="%1%2"></a>)").arg(kCellAnchor).arg(index);
        ++index;
        from = close + 1;
    }
    out += html.mid(from);
    return out;
}

}  // namespace velmora::qtreport
