// Whole analyses against values computed with established statistical
// software (tests/reference/*.jsonl, format in tests/reference/README.md):
// each case runs through the command line exactly as a user's shell would,
// and every expected value must print right to the decimals it is shown with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/registry.h"
#include "cli/cli.h"
#include "json_lite.h"
#include "temp_dir.h"

namespace velmora::cli {
namespace {

// Each file is read from tests/reference under the source directory. read_cases skips a file it
// cannot open without raising an error.
const char* const kFiles[] = {"categorical-anova.jsonl", "rank-variance-descriptives.jsonl",
                              "correlation-regression-agreement.jsonl", "sample-size.jsonl"};

// One JSON line of a reference file, with its file name and line number kept for the test name.
struct Case {
    std::string file;
    int line = 0;
    json::Value data;
    std::string action() const { return data.find("action")->string(); }
    std::string id() const {
        const json::Value* id = data.find("id");
        return id ? id->string() : "";
    }
};

// Blank lines add no case but still advance the count, so line matches the line number in the
// file.
std::vector<Case> read_cases() {
    std::vector<Case> cases;
    for (const char* file : kFiles) {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/reference/" + file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line)
            if (!text.empty()) cases.push_back({file, line, json::parse(text)});
    }
    return cases;
}

// Read once and shared by the parameterised suite and the registration check.
const std::vector<Case>& all_cases() {
    static const std::vector<Case> cases = read_cases();
    return cases;
}

// ---- reading the text copy the way a reader of the report does ----

const std::regex& number_pattern() {
    // Matches signed integers, decimals such as 3., .5 or 1.25, and exponents such as 2e-5.
    static const std::regex pattern(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    return pattern;
}

std::vector<std::string> numbers_in(const std::string& text) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), number_pattern()), end; it != end; ++it)
        found.push_back(it->str());
    return found;
}

// Strips spaces only; tabs and other blanks stay.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" ");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

// getline yields no field after a final separator, so one is added: "a\t" gives "a" and an empty
// field, while an empty line gives no fields at all.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (auto& line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Returns the trimmed, non-empty fields from index from onward; empty cells are skipped, so later
// cells move up in position.
std::vector<std::string> filled(const std::vector<std::string>& fields, std::size_t from) {
    std::vector<std::string> cells;
    for (std::size_t i = from; i < fields.size(); ++i)
        if (!trimmed(fields[i]).empty()) cells.push_back(trimmed(fields[i]));
    return cells;
}

// Values by "block/label#k", "label#k", "block/label" and "label"; the first
// occurrence wins. A line whose only filled cell is not in the first column
// is a block title, unless it directly follows one (a one-column header row)
// or is a note.
std::map<std::string, std::string> values_of(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string block;
    bool previous_title = false;
    for (const auto& line : lines_of(text)) {
        const auto fields = split(line, '\t');
        // A title line has an empty first field and exactly one filled cell. Notes starting with
        // *, ( or （, or containing 建议, are skipped without touching previous_title.
        if (fields.size() >= 2 && fields[0].empty() && filled(fields, 0).size() == 1) {
            const std::string cell = filled(fields, 0)[0];
            if (cell.starts_with("*") || cell.starts_with("(") || cell.starts_with("（") ||
                cell.find("建议") != std::string::npos)
                continue;
            // The first title in a run names the block. The line right after it is taken as a
            // header row and flips previous_title back, so a third title line in a row names a new
            // block.
            if (!previous_title) block = cell;
            previous_title = !previous_title;
            continue;
        }
        previous_title = false;
        // A row with a label in column 0 stores each filled cell. Under block 检验, "t值\t2.31\t0.03"
        // gives 检验/t值#1, t值#1, 检验/t值 and t值 as 2.31, and 检验/t值#2 and t值#2 as 0.03. emplace keeps
        // the first value a key receives.
        if (fields.size() >= 2 && !trimmed(fields[0]).empty()) {
            const std::string label = trimmed(fields[0]);
            const auto cells = filled(fields, 1);
            for (std::size_t k = 1; k <= cells.size(); ++k) {
                const std::string nth = "#" + std::to_string(k);
                values.emplace(block + "/" + label + nth, cells[k - 1]);
                values.emplace(label + nth, cells[k - 1]);
                if (k == 1) {
                    values.emplace(block + "/" + label, cells[0]);
                    values.emplace(label, cells[0]);
                }
            }
        }
    }
    return values;
}

// Every line's filled cells, for the values printed inside a title row.
std::vector<std::string> all_cells(const std::string& text) {
    std::vector<std::string> cells;
    for (const auto& line : lines_of(text))
        for (const auto& cell : filled(split(line, '\t'), 0)) cells.push_back(cell);
    return cells;
}

// ---- comparing ----

int default_decimals(const std::string& key) {
    // The label after the last / with any #k cut off picks the default. For example, "检验/自由度#2"
    // gives 自由度 and 0 decimals; 平均数, 标准差, 方差 and 中位数 get 2, and the rest get 4.
    std::string label = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
    label = label.substr(0, label.find('#'));
    if (label == "自由度") return 0;
    if (label == "平均数" || label == "标准差" || label == "方差" || label == "中位数") return 2;
    return 4;
}

// Matches on the whole key or its part after the last slash; such keys are then checked as
// trimmed, without a fixed count of decimals.
bool plain_label(const std::string& key) {
    static const std::set<std::string> plain = {"Kappa", "OR (OR=c/b)", "OR", "RR"};
    const auto slash = key.rfind('/');
    return plain.contains(key) || plain.contains(slash == std::string::npos ? key : key.substr(slash + 1));
}

// Counts the digits right after the first dot: "3.1400" gives 4, and "12" gives 0.
int decimals_printed(const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return 0;
    int digits = 0;
    for (std::size_t i = dot + 1; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        ++digits;
    return digits;
}

// expected and decimals set the allowance, and trim skips the count of printed decimals. A
// tolerance replaces the rounding allowance and also skips that count.
struct Check {
    double expected = 0;
    int decimals = 4;
    bool trim = false;
    std::optional<double> tolerance;
};

// Empty when the printed text is the expected value; otherwise why not.
std::string mismatch(const std::string& printed, const Check& check) {
    double value = 0;
    try {
        std::size_t used = 0;
        // The whole text must parse: "1.2x" stops early and an empty cell throws, and both give
        // "not a number".
        value = std::stod(printed, &used);
        if (used != printed.size()) return "not a number";
    } catch (const std::exception&) {
        return "not a number";
    }
    // For 4 decimals and expected 0.0321, the allowance is 0.00005 plus 1e-9. So 0.0321 passes,
    // 0.0320 is a wrong value, and 0.03210 has the wrong number of decimals.
    const double allowed = check.tolerance ? *check.tolerance
                                           : 0.5 * std::pow(10.0, -check.decimals) +
                                                 1e-9 * std::max(1.0, std::fabs(check.expected));
    if (std::fabs(value - check.expected) > allowed) return "wrong value";
    if (!check.tolerance && !check.trim && check.decimals > 0 &&
        decimals_printed(printed) != check.decimals)
        return "wrong number of decimals";
    return "";
}

// Returns the nth number in the cell, counted from 1, or an empty string when there are fewer;
// mismatch then reports it as not a number.
std::string number_in_cell(const std::string& cell, int nth) {
    const auto found = numbers_in(cell);
    return nth >= 1 && static_cast<std::size_t>(nth) <= found.size() ? found[nth - 1] : "";
}

// Each instance gets its own TempDir for the grid file and as run's directory; status_ stays -1
// until run_case has run.
class ReferenceCase : public ::testing::TestWithParam<Case> {
protected:
    // Arguments go action first, then the case's args, then --text, whose output values_of reads,
    // then --grid only when the case has a non-null grid.
    std::string run_case(const Case& c) {
        std::vector<std::string> args{c.action()};
        for (const auto& arg : c.data.find("args")->array()) args.push_back(arg.string());
        args.push_back("--text");
        const json::Value* grid = c.data.find("grid");
        if (grid && !grid->is_null()) args.insert(args.end(), {"--grid", write_grid(grid->array()).string()});
        std::ostringstream out, err;
        status_ = run(args, out, err, dir_.path());
        messages_ = err.str();
        return out.str();
    }

    std::filesystem::path write_grid(const json::Array& columns) {
        std::size_t rows = 0;
        for (const auto& column : columns) rows = std::max(rows, column.array().size());
        std::string tsv;
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (c) tsv += '\t';
                const auto& cells = columns[c].array();
                if (r < cells.size()) tsv += cells[r].string();
            }
            tsv += '\n';
        }
        return dir_.write("grid.tsv", tsv);
    }

    TempDir dir_;
    int status_ = -1;
    std::string messages_;
};

TEST_P(ReferenceCase, PrintsEveryExpectedValue) {
    const Case& c = GetParam();
    const std::string text = run_case(c);
    ASSERT_EQ(status_, 0) << messages_;
    const auto values = values_of(text);
    const json::Value* dec = c.data.find("dec");
    const json::Value* tol = c.data.find("tol");
    std::set<std::string> trim;
    if (const json::Value* t = c.data.find("trim"))
        for (const auto& key : t->array()) trim.insert(key.string());

    for (const auto& [key, expected] : c.data.find("expect")->object()) {
        // A key is trimmed when it is listed in trim or has a plain label. Per-key dec and tol
        // entries override the default decimals and the rounding allowance.
        Check check{expected.number(), default_decimals(key), trim.contains(key) || plain_label(key), {}};
        if (dec && dec->find(key)) check.decimals = static_cast<int>(dec->find(key)->number());
        if (tol && tol->find(key)) check.tolerance = tol->find(key)->number();

        // A key ending in @n asks for the nth number in its cell. A cell without @n that is not a
        // plain number, such as "(1.2,3.4)", gives its first number.
        static const std::regex nth_number(R"(^(.*)@(\d+)$)");
        std::smatch parts;
        std::string base = key;
        int nth = 0;
        if (std::regex_match(key, parts, nth_number)) {
            base = parts[1];
            nth = std::stoi(parts[2]);
        }
        auto found = values.find(base);
        std::string printed = found == values.end() ? "" : found->second;
        if (found != values.end() && (nth || !std::regex_match(printed, number_pattern())))
            printed = number_in_cell(printed, nth ? nth : 1);
        // A key missing from the report fails as "not printed" instead of being parsed.
        const std::string why = found == values.end() ? "not printed" : mismatch(printed, check);
        EXPECT_EQ(why, "") << key << ": expected " << expected.number() << ", printed \"" << printed
                           << "\"";
    }

    // Intervals printed inside a title row: label "(lower,upper)".
    if (const json::Value* ci = c.data.find("ci")) {
        // Each ci entry is [lower, upper, decimals]. The first cell starting with the label is
        // used, and the first two numbers after the label are compared as trimmed, so the count of
        // printed decimals is not enforced.
        const auto cells = all_cells(text);
        for (const auto& [label, expected] : ci->object()) {
            const auto& bounds = expected.array();
            const int decimals = static_cast<int>(bounds[2].number());
            auto cell = std::find_if(cells.begin(), cells.end(),
                                     [&](const std::string& s) { return s.starts_with(label); });
            ASSERT_NE(cell, cells.end()) << "interval " << label << " not printed";
            const auto numbers = numbers_in(cell->substr(label.size()));
            ASSERT_GE(numbers.size(), 2u) << *cell;
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(mismatch(numbers[i], {bounds[i].number(), decimals, true, {}}), "")
                    << label << " bound " << i + 1 << ": " << *cell;
        }
    }

    // A regression equation "Y=b0+b1X1-b2X2...": every coefficient.
    if (const json::Value* equation = c.data.find("equation")) {
        // For Y=1.5+2.3X1-0.7X2, stod after "Y=" reads b0 as 1.5. The rest, +2.3X1-0.7X2, yields
        // 2.3 and -0.7 through term, with the sign taken from its first group.
        const auto& coefficients = equation->find("coef")->array();
        const int decimals = static_cast<int>(equation->find("dec")->number());
        const auto cells = all_cells(text);
        auto cell = std::find_if(cells.begin(), cells.end(),
                                 [](const std::string& s) { return s.starts_with("Y="); });
        ASSERT_NE(cell, cells.end()) << "no regression equation printed";
        static const std::regex term(R"(([-+]?)(\d+\.?\d*(?:[eE][-+]?\d+)?)X(\d+))");
        std::vector<double> printed{std::stod(cell->substr(2))};
        const std::string rest = cell->substr(2 + numbers_in(cell->substr(2)).front().size());
        for (std::sregex_iterator it(rest.begin(), rest.end(), term), end; it != end; ++it)
            printed.push_back(((*it)[1] == "-" ? -1 : 1) * std::stod((*it)[2]));
        ASSERT_EQ(printed.size(), coefficients.size()) << *cell;
        for (std::size_t i = 0; i < printed.size(); ++i)
            EXPECT_NEAR(printed[i], coefficients[i].number(),
                        0.5 * std::pow(10.0, -decimals) + 1e-9 * std::fabs(coefficients[i].number()))
                << "b" << i << " in " << *cell;
    }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.file.substr(0, info.param.file.find('-')) + "_L" +
                       std::to_string(info.param.line);
    for (char c : info.param.id()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reference, ReferenceCase, ::testing::ValuesIn(all_cases()), case_name);

// A reference case whose action is missing fails here rather than in the
// run above, with the action's name.
TEST(ReferenceFiles, EveryActionIsRegistered) {
    // Fails when no case was read at all, such as when none of the files could be opened.
    ASSERT_FALSE(all_cases().empty());
    std::set<std::string> actions;
    for (const auto& c : all_cases()) actions.insert(c.action());
    for (const auto& action : actions)
        EXPECT_TRUE(find_action(action)) << action;
}

}  // namespace
}  // namespace velmora::cli
