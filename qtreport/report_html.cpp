#include "qtreport/report_html.h"

#include <QRegularExpression>

namespace velmora::qtreport {

namespace {

constexpr const char* kCellBorder = "border-width:1px;border-style:solid;border-color:#C0C0C0";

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
        if (open.contains("style=\""))
            open.replace("style=\"", "style=\"" + QString(kCellBorder) + ";");
        else
            open.insert(3, QString(R"( style="%1")").arg(kCellBorder));
        out += open;
        if (anchors) out += QString(R"(<a name="%1%2"></a>)").arg(kCellAnchor).arg(index);
        ++index;
        from = close + 1;
    }
    out += html.mid(from);
    return out;
}

}  // namespace velmora::qtreport
