#pragma once
// The rows of a tab-separated reference table kept in tests/reference/: the
// routine's name, its arguments, then the value; "#" lines are comments.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

struct ReferenceRow {
    int line = 0;  // in the file, for the failure message
    std::string routine;
    std::vector<double> args;
    double expected = 0;
};

inline std::vector<ReferenceRow> read_reference_rows(const std::string& path) {
    std::ifstream in(path);
    std::vector<ReferenceRow> rows;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        ReferenceRow row;
        row.line = line;
        std::getline(fields, row.routine, '\t');
        for (std::string field; std::getline(fields, field, '\t');) row.args.push_back(std::stod(field));
        row.expected = row.args.back();
        row.args.pop_back();
        rows.push_back(row);
    }
    return rows;
}

}  // namespace velmora::test
