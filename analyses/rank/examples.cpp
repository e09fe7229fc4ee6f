// The examples of the rank-sum page: the columns
// each example button writes into the grid, and the problem they come from.
// These buttons only load; the user presses calculate.
#include <map>
#include <string>
#include <vector>

#include "analyses/rank/actions.h"
#include "report/html.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

// A grid column's header paired with its cells, kept as text exactly as the grid will show them.
struct NamedColumn {
    std::string name;
    Column values;
};

// Splits the named columns into parallel lists of headers and cell lists, in the vector's order,
// so the grid's column order is the order the columns are listed.
Rows grid_of(const std::vector<NamedColumn>& columns) {
    std::vector<std::string> names;
    std::vector<Column> values;
    for (const auto& column : columns) {
        names.push_back(column.name);
        values.push_back(column.values);
    }
    return example_grid(names, values);
}

// A note that shows the frequency table the counts come from, then the question.
std::string table_note(const Rows& table, const std::string& question) {
    // Each table row becomes one report row in order. The table is then closed, and two
    // non-breaking spaces separate it from the question.
    std::string note = report::table_open_99;
    for (const auto& cells : table) note += report::row(cells);
    return note + report::table_close(1) + "&nbsp;&nbsp;" + question;
}

// The example data sets, one inner list per grid column. Columns of one set may differ in length:
// the survival columns hold 10 and 14 values.
const std::vector<NamedColumn> vitiligo{
    {"白斑部位", {"40.03", "97.13", "80.32", "25.32", "19.61", "14.50", "49.63", "44.56"}},
    {"正常部位", {"88.57", "88.00", "123.72", "39.03", "24.37", "192.75", "121.57", "89.76"}}};
// One column of 12 values, tested against the median 45.30 that its example writes into zhjyEdit1.
const std::vector<NamedColumn> fluoride{
    {"尿氟含量",
     {"44.21", "45.30", "46.39", "49.47", "51.05", "53.16", "53.26", "54.37", "57.16", "67.37", "71.05", "87.37"}}};
const std::vector<NamedColumn> survival{
    {"无淋巴细胞转移", {"12", "25", "27", "29", "38", "42", "46", "46", "87", "96"}},
    {"有淋巴细胞转移", {"5", "8", "12", "12", "12", "17", "21", "24", "29", "30", "34", "36", "40", "48"}}};
// Each group's count in every grade, in the grade order of the table in its note, without the
// totals. The first column sums to 65 + 18 + 30 + 13 = 126, as the table's total row shows.
const std::vector<NamedColumn> pneumonia{{"病毒性肺炎", {"65", "18", "30", "13"}},
                                         {"细菌性肺炎", {"42", "6", "23", "11"}}};
// Three groups of four grade counts. The western-medicine column sums to 49 + 31 + 5 + 15 = 100,
// matching its total in the note.
const std::vector<NamedColumn> hepatitis{{"西药组", {"49", "31", "5", "15"}},
                                         {"中药组", {"45", "9", "22", "4"}},
                                         {"中西医结合组", {"15", "28", "11", "20"}}};
// An example that fills the grid (and the page's texts) but does not run.
struct Loaded {
    // Control names mapped to the values written into them when the example loads.
    std::map<std::string, std::string> texts{};
    std::string chosen_by{};
    // Widths keyed by grid column index, for columns whose headers need more room.
    std::map<int, int> column_widths{};
};

// Every example uses SGrid3 as its grid. `extra` defaults to empty, so an example that passes
// nothing leaves texts, chosen_by and widths empty.
Example loaded(std::string group, int sub, std::string action, const std::vector<NamedColumn>& columns,
               std::string note, Loaded extra = {}) {
    Example example{std::move(group), sub, std::move(action), std::move(extra.texts), "SGrid3",
                    grid_of(columns), std::move(note)};
    // Set after construction, because the aggregate order above has no place for it.
    example.runs = false;
    example.chosen_by = std::move(extra.chosen_by);
    example.column_widths = std::move(extra.column_widths);
    return example;
}

}  // namespace

// All five examples share group zhjy and action jszhjy. The two frequency-table examples share sub
// 4 and are told apart by their radio buttons: the two-group pneumonia data sets zhjyRadioButton1
// to 1, and the three-group hepatitis data sets zhjyRadioButton2 to 1.
std::vector<Example> rank_examples() {
    return {
        loaded("zhjy", 1, "jszhjy", vitiligo, "&nbsp;&nbsp;临床研究白癜风病人的IL-6指标在白斑部位与正常部位有无差异。"),
        loaded("zhjy", 2, "jszhjy", fluoride,
               "&nbsp;&nbsp;已知某地正常人尿氟含量中位数为45.30μmol/L。今在该地随机抽取12名工人测尿氟含量，"
               "问该厂工人的尿氟含量是否与当地正常人的尿氟含量不同？",
               {.texts = {{"zhjyEdit1", "45.30"}}}),
        loaded("zhjy", 3, "jszhjy", survival,
               "&nbsp;&nbsp;观察有无淋巴细胞转移的胃癌患者的生存时间(月)，问两组患者的生存时间是否不同？",
               {.column_widths = {{1, 110}, {2, 110}}}),
        loaded("zhjy", 4, "jszhjy", pneumonia,
               table_note({{"疗效", "病毒性肺炎", "细菌性肺炎", "合计"},
                           {"控制", "65", "42", "107"},
                           {"显效", "18", "6", "24"},
                           {"有效", "30", "23", "53"},
                           {"无效", "13", "11", "24"},
                           {"合计", "126", "82", "208"}},
                          "某医院使用中草药治疗两种不同类型小儿肺炎的疗效，问该药对两种类型肺炎患者的疗效是否不同？"),
               {.texts = {{"zhjyRadioButton1", "1"}, {"zhjyRadioButton2", "0"}},
                .chosen_by = "zhjyRadioButton1"}),
        loaded("zhjy", 4, "jszhjy", hepatitis,
               table_note({{"疗效", "西药组", "中药组", "中西医结合组", "合计"},
                           {"无效", "49", "45", "15", "109"},
                           {"好转", "31", "9", "28", "68"},
                           {"显效", "5", "22", "11", "38"},
                           {"痊愈", "15", "4", "20", "39"},
                           {"合计", "100", "80", "74", "254"}},
                          "某医院使用三种方案治疗急性无黄疸型病毒肝炎254例，问三种方案的疗效有无差别？"),
               {.texts = {{"zhjyRadioButton1", "0"}, {"zhjyRadioButton2", "1"}},
                .chosen_by = "zhjyRadioButton2",
                .column_widths = {{3, 100}}}),
    };
}

}  // namespace velmora
