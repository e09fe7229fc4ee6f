#pragma once
// The pieces every report is assembled from. All markup of the reports lives
// in report/; an analysis only chooses rows and fills in numbers.
//
// Text that is not markup never carries a raw "<": the program's own remarks
// write "&lt;" (for example "1≤min(T)&lt;5") and user-typed text goes through
// escape(). The text copy turns these back, so every HTML view shows the sign
// and the copied text reads as printed.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::report {

// Report body font, from the settings font_name and font_size_jg.
struct Style {
    std::string font_name = "微软雅黑";
    std::string font_size = "85";  // percent, as text
};

std::string htmlbody(const Style& style);
std::string htmlhead(const Style& style);

// The table openings. Inline so that an example note built from them at
// namespace scope in another file never sees them before they are set.
inline const std::string table_open_99 =
    "<table style=\"width:99%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";
inline const std::string table_open_50 =
    "<table style=\"width:50%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";
inline const std::string table_open_60 =
    "<table style=\"width:60%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";
inline const std::string table_open_70 =
    "<table style=\"width:70%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";
inline const std::string table_open_80 =
    "<table style=\"width:80%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";
inline const std::string table_open_90 =
    "<table style=\"width:90%\" cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\" "
    "align=\"center\">";

// <tr><td colspan="N">title</td></tr>
std::string title_row(std::string_view title, int columns = 2);
// <tr><td>label</td><td>value</td></tr>
std::string row(std::string_view label, std::string_view value);
// <tr><td>c1</td><td>c2</td>...<td>cN</td></tr> for any number of cells: each
// cell is "<td>" value "</td>", the last "</td>" joined with the "</tr>".
std::string row(const std::vector<std::string>& cells);

// <tr><td rowspan="N">first</td><td>c1</td>...</tr>: the first row of a
// block whose label cell spans its N rows.
std::string rowspan_row(std::string_view first, int rows, const std::vector<std::string>& cells);

// <tr><td>label</td><td colspan="N-1">value</td></tr>: a label and one value
// cell spanning the rest of a table of `columns` columns (the plain two-cell
// row when columns is 2).
std::string span_row(std::string_view label, std::string_view value, int columns);
// <tr><td>label</td><td colspan="span">c1</td>...: a label and cells that
// each span `span` columns, for tables whose values stand under wider heads.
std::string spanned_row(std::string_view label, const std::vector<std::string>& cells, int span);
// "-（reason）": a value the data leave undefined, with the reason in short.
std::string undefined(std::string_view reason);
// `value` with exactly `decimals` decimals, or undefined(reason) when it is
// not finite.
std::string fixed(int decimals, long double value, std::string_view reason);
// A line break inside a cell; the text copy drops it.
inline constexpr std::string_view line_break = "<br>";

// Ends a table in the middle of a report, followed by `breaks` line breaks.
std::string table_close(int breaks);
// An example note: the example's data as a small table of rows of cells.
std::string note_table(const std::vector<std::vector<std::string>>& rows);
// The same for a paired table: the corner names the row variable over two
// columns and two rows, the column variable spans its levels, then "合计";
// each row's label spans the corner's two columns.
std::string paired_note_table(std::string_view row_variable, std::string_view column_variable,
                              const std::vector<std::string>& levels,
                              const std::vector<std::vector<std::string>>& rows);

// Separators inside a notes cell; the text copy turns both into "，".
inline constexpr std::string_view note_gap = "&nbsp; ";
inline constexpr std::string_view note_break = "<br> ";
// A notes row: a title-row-shaped cell holding remarks joined by note_gap and
// note_break.
std::string note_row(std::string_view remarks, int columns = 2);

// Plain text "P>0.05", "P=0.05" or "P<0.05" for alpha "0.05" (and the other
// levels). P equals alpha only when it is the very value the alpha text reads
// as, so a P rounded with RoundFloat to 0.05 is worded "P=0.05". A P that
// is not a number (a degenerate table) is worded "-", never "P=".
std::string significance_word(long double p, std::string_view alpha);
// The same wording ready for a cell: "P&lt;0.05" for the "<" form, the
// others as they are.
std::string significance_html(long double p, std::string_view alpha);
// The two rows "α=0.05"/"α=0.01"; in a table of `columns` columns the value
// cell spans the remaining columns.
std::string significance_rows(long double p, int columns = 2);
// One cell for both levels, as the repeated-measures tables word a P:
// "P>0.05", "P=0.05", "P&lt;0.05" (0.01 < P < 0.05), "P=0.01", "P&lt;0.01";
// "-" when P is NaN.
std::string significance_cell(long double p);
// The verdict some groups add to the wording in brackets, the one for
// P=alpha being the significant one: "P<0.05(有显著性相关关系)",
// "P>0.05(没有显著性相关关系)".
struct Verdicts {
    std::string_view significant;
    std::string_view not_significant;
};
// significance_html with the verdict added; "-" for a P that is not a number.
std::string significance_html(long double p, std::string_view alpha, const Verdicts& verdicts);
// The rows "α=0.05"/"α=0.01" with verdicts, the value cell spanning the
// rest of a table of `columns` columns.
std::string significance_rows(long double p, int columns, const Verdicts& verdicts);
// The same rows with one worded cell per column, for P values already rounded.
std::string significance_per_column(const std::vector<long double>& rounded, const Verdicts& verdicts);
// A P value as the report prints and words it: rounded to `p_dec` first, so
// that "P=0.05" follows the digits printed. NaN when P is not finite.
long double rounded_p(int p_dec, long double p);
// The text of rounded_p(p_dec, p) with p_dec decimals; "-" when it is NaN.
std::string p_text(int p_dec, long double p);
// The rows "α=0.05"/"α=0.01" with one significance cell per column of a
// wider table, for P values already rounded ("-" where one is NaN).
std::string significance_per_column(const std::vector<long double>& rounded);
// "α=0.05": the label of a significance row, for tables that word the
// significance of each column in a cell of its own.
std::string alpha_label(std::string_view alpha);
// The variance-homogeneity levels "α=0.10"/"α=0.05".
std::string significance_rows_10(long double p, int columns = 2);

// <font style="color:red;">text</font>
std::string red(std::string_view text);
// <font color="red"><b>text</b></font>: a warning set in a table row; the
// text copy keeps only the text.
std::string bold_red(std::string_view text);
// Text typed by the user, made safe for the report: & < > " become
// "&amp;" "&lt;" "&gt;" "&quot;".
std::string escape(std::string_view text);

// An empty cell: the corner over a table's row labels.
inline constexpr std::string_view blank_cell = "&nbsp;";

// One table of a report, which knows how many columns it has, so that title
// rows, label-and-value rows and significance rows span them without the
// analysis repeating the count. It starts with the table opening; the
// document closes the last table, table_close() one in the middle.
class Table {
public:
    explicit Table(int columns = 2, std::string_view opening = table_open_99);

    int columns() const { return columns_; }
    // A title row across the table.
    Table& title(std::string_view text);
    // A label and one value spanning the other columns.
    Table& row(std::string_view label, std::string_view value);
    // One cell per column.
    Table& cells(const std::vector<std::string>& cells);
    // A label, then one cell per further column.
    Table& cells(std::string_view label, const std::vector<std::string>& values);
    // The rows "α=0.05"/"α=0.01" of one P value.
    Table& significance(long double p);
    // A notes row across the table (remarks joined by note_gap/note_break).
    Table& note(std::string_view remarks);
    // Rows assembled elsewhere for a table of this width.
    Table& rows(std::string_view rows);

    const std::string& html() const { return html_; }
    // The table ended here, followed by `breaks` line breaks.
    std::string closed(int breaks) const;

private:
    int columns_;
    std::string html_;
};

// The document frame: htmlhead, the tables, "</tr></table>" and the <br>s,
// the pending example note (consumed), "</table></body></html>".
class Document {
public:
    explicit Document(const Style& style);
    Document& operator<<(std::string_view piece);
    Document& operator<<(const Table& table);
    // Closes the last table with `breaks` "<br>"s, appends and empties
    // example_note, and returns the whole document.
    std::string finish(int breaks, std::string& example_note);

private:
    std::string html_;
};

// Mode 1 of the copy command: the CF_HTML fragment of a selection (or a
// whole report) turned into tab-separated text. Only the text between
// "<!--StartFragment-->" and "<!--EndFragment-->" is used when the markers
// are present, else the whole input. After the copy's own replacements, any
// tag left over is dropped and the entities of escape() are turned back, so
// the text holds no markup.
std::string htmlcopy(std::string_view html);

// What a whole-report selection's fragment holds: the content of the body
// element (everything between the body tag and "</body>"), without the head
// and its style sheet. The whole input when it has no body tag.
std::string_view body_content(std::string_view document);
// The text "复制全部文本" puts on the clipboard for a report document.
std::string report_text(std::string_view document);

}  // namespace velmora::report
