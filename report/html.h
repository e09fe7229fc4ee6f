#pragma once
// The pieces every report is assembled from. All markup of the reports lives
// in report/; an analysis only chooses rows and fills in numbers.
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

// "<table style=\"width:99%\" cellpadding=... align=\"center\">" and siblings.
extern const std::string table_open_99;
extern const std::string table_open_50;
extern const std::string table_open_60;
extern const std::string table_open_70;
extern const std::string table_open_80;
extern const std::string table_open_90;

// <tr><td colspan="N">title</td></tr>
std::string title_row(std::string_view title, int columns = 2);
// <tr><td>label</td><td>value</td></tr>
std::string row(std::string_view label, std::string_view value);
// <tr><td>c1</td><td>c2</td>...</td></tr> for any number of cells
std::string row(const std::vector<std::string>& cells);

// "P>0.05", "P=0.05" or "P<0.05" for alpha "0.05" (and the other levels).
std::string significance_word(long double p, std::string_view alpha);
// The two rows "α=0.05"/"α=0.01"; in a table of `columns` columns the value
// cell spans the remaining columns.
std::string significance_rows(long double p, int columns = 2);
// The variance-homogeneity levels "α=0.10"/"α=0.05".
std::string significance_rows_10(long double p, int columns = 2);

// <font style="color:red;">text</font>
std::string red(std::string_view text);
// Text typed by the user, made safe for the report ("<" -> "&lt;" ...).
std::string escape(std::string_view text);

// The document frame: htmlhead, the tables, "</tr></table>" and the <br>s,
// the pending example note (consumed), "</table></body></html>".
class Document {
public:
    explicit Document(const Style& style);
    Document& operator<<(std::string_view piece);
    // Closes the last table with `breaks` "<br>"s, appends and empties
    // example_note, and returns the whole document.
    std::string finish(int breaks, std::string& example_note);

private:
    std::string html_;
};

// Mode 1 of the copy command: the CF_HTML fragment of a selection (or a
// whole report) turned into tab-separated text.
std::string htmlcopy(std::string_view html);

}  // namespace velmora::report
