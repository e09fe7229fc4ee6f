#pragma once
// A descriptive table of many variables, as the analyses write it: names,
// then a number, an interval and a verdict in every column, and a note
// spanning them all.
#include <QString>
#include <string>
#include <vector>

#include "report/html.h"

namespace velmora::test {

inline QString wideReport(int columns) {
    report::Document document{report::Style{}};
    document << report::table_open_99 << report::title_row("描述性统计量", columns + 1);
    std::vector<std::string> names{"&nbsp;"}, means{"平均数"}, intervals{"平均数95%CI"}, verdicts{"α=0.05"};
    for (int c = 1; c <= columns; ++c) {
        names.push_back("v" + std::to_string(c));
        means.push_back("0.8809");
        intervals.push_back("(4.0123,4.8809)");
        verdicts.push_back("P&lt;0.01");
    }
    document << report::row(names) << report::row(means) << report::row(intervals) << report::row(verdicts)
             << report::note_row("总样本量为各列样本量之和，总平均数为全部观察值的平均数。", columns + 1)
             << report::table_close(1);
    std::string no_note;
    return QString::fromStdString(document.finish(1, no_note));
}

}  // namespace velmora::test
