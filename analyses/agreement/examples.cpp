// The examples of the agreement page: one per Kappa kind (the weighted kinds
// share theirs), one for Kendall's W and one for the ICC. Each fills SGrid3
// and repeats its data in a table below the problem text.
#include <algorithm>
#include <string>
#include <vector>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "report/html.h"

namespace velmora {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Two doctors' judgements of 551 patients: a label column, then one column
// per category of 甲 holding the counts of 乙's categories.
const Rows efficacy_table{
    {"乙\\甲", "显效", "有效", "无效"},
    {"显效", "95", "8", "14"},
    {"有效", "15", "158", "18"},
    {"无效", "15", "18", "210"},
};

// Two technicians' smear readings of 34 sputum samples, laid out as above.
const Rows smear_table{
    {"", "-", "+", "++", "+++"},
    {"-", "4", "0", "1", "0"},
    {"+", "0", "5", "1", "0"},
    {"++", "0", "1", "14", "2"},
    {"+++", "0", "1", "2", "3"},
};

// Ratings by subject, one rater per column.
const Rows fleiss_ratings{
    {"5", "5", "5", "5", "5", "5", "5"}, {"4", "4", "2", "4", "4", "3", "3"},
    {"3", "4", "5", "5", "3", "5", "4"}, {"2", "2", "2", "3", "3", "3", "3"},
    {"1", "3", "3", "3", "3", "2", "3"}, {"1", "1", "1", "2", "1", "2", "2"},
    {"1", "2", "1", "3", "4", "2", "1"}, {"1", "5", "3", "2", "2", "2", "5"},
    {"1", "1", "2", "2", "3", "1", "3"}, {"2", "2", "2", "2", "2", "2", "2"},
    {"1", "1", "1", "2", "1", "2", "2"}, {"1", "2", "1", "3", "4", "2", "1"},
    {"5", "5", "5", "5", "5", "5", "5"}, {"1", "1", "2", "2", "3", "1", "3"},
    {"2", "2", "2", "2", "2", "2", "2"},
};

const Rows kendall_scores{
    {"5", "5", "5", "5"}, {"3", "4", "3", "1"}, {"5", "4", "3", "3"}, {"1", "2", "1", "2"},
    {"5", "4", "5", "4"}, {"2", "3", "4", "5"}, {"5", "4", "3", "1"}, {"5", "4", "5", "5"},
};

const Rows icc_scores{
    {"1", "2", "0", "1"}, {"1", "3", "3", "2"}, {"3", "8", "1", "4"}, {"6", "4", "3", "3"},
    {"6", "5", "5", "6"}, {"7", "5", "6", "2"}, {"8", "7", "7", "9"}, {"9", "9", "9", "8"},
};

const char* const kappa_scale =
    "kappa值的取值范围[0,1]，其中1表示完全一致，0表示完全不一致。常见标准有： "
    "&lt;0.2：一致性程度低；0.2~0.4：一致性程度一般；0.4~0.6：一致性程度中等；"
    "0.6~0.8：一致性程度较高；0.8~1.0：一致性程度非常高。";

const char* const efficacy_problem =
    "&nbsp;&nbsp;在某种注射液的临床试验评价中对患者的疗效进行综合评价。将甲医生判定的结果与乙医生判定"
    "的结果进行比较，试评价两名医生判定结果的一致性。";

const char* const smear_problem =
    "&nbsp;&nbsp;甲乙2名检验师同时对34份痰液标本做抗酸杆菌涂片镜检，问2人镜检结果一致性如何？"
    "本例为有序分类变量资料，故应用加权kappa系数来进行统计分析。";

const char* const fleiss_notes =
    "&nbsp;&nbsp;7位评估师对同一批15个样本进行类别标记(类别1~5)，结果如下。试评价7位评估师标记的"
    "一致性程度。<br>"
    "此法可用于判断多列离散无序数据、多列离散有序(可以使用，但不推荐，推荐使用Kendall W协同系数)"
    "之间的一致性。<br>"
    "Fleiss Kappa &lt;0.2：一致性程度低；0.2~0.4：一致性程度一般；0.4~0.6：一致性程度中等；"
    "0.6~0.8：一致性程度较高；0.8~1.0：一致性程度非常高。<br>";

const char* const kendall_notes =
    "4位评估师对同一批8个样本进行打分(1~5)，结果如下。试评价4位评估师打分的一致性程度。<br>"
    "Kendall W系数取值范围[0,1]，其中1表示完全一致，0表示完全不一致。 &lt;0.2：一致性程度低；"
    "0.2~0.4：一致性程度一般；0.4~0.6：一致性程度中等；0.6~0.8：一致性程度较高；"
    "0.8~1.0：一致性程度非常高。";

const char* const icc_notes =
    "4位评估师对同一批8个样本进行打分(0~9)，结果如下。试评价4位评估师打分的一致性程度。<br>"
    "ICC值：0.4以下一致性差，0.40~0.75一致性较好，大于0.75一致性高";

// The data rows under a header row "ID", "评1" … and numbered from 1, as the
// note repeats ratings by subject.
Rows numbered(const Rows& ratings) {
    Rows rows{{"ID"}};
    for (std::size_t j = 1; j <= ratings.front().size(); ++j) rows[0].push_back("评" + std::to_string(j));
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        rows.push_back({std::to_string(i + 1)});
        rows.back().insert(rows.back().end(), ratings[i].begin(), ratings[i].end());
    }
    return rows;
}

// Grid rows from row 1: an empty name row above ratings by subject.
Rows unnamed(const Rows& ratings) {
    Rows rows{std::vector<std::string>(ratings.front().size())};
    rows.insert(rows.end(), ratings.begin(), ratings.end());
    return rows;
}

std::string with_break(const std::string& text) { return text + std::string(report::line_break); }

// The example of a Kappa kind, chosen by yzxComboBox1 showing that kind.
Example kappa_example(std::string_view kind, const Rows& table, const std::string& note) {
    const auto item = std::ranges::find(agreement::kKappaKinds, kind) - agreement::kKappaKinds.begin();
    return {"yzx", 1, "jsyzxjy", {{"yzxComboBox1", std::to_string(item)}}, "SGrid3", table, note,
            "yzxComboBox1"};
}

}  // namespace

std::vector<Example> agreement_examples() {
    const std::string efficacy_note =
        with_break(efficacy_problem) + kappa_scale + report::note_table(efficacy_table);
    const std::string smear_note = smear_problem + report::note_table(smear_table);
    return {
        kappa_example("简单Kappa", efficacy_table, efficacy_note),
        kappa_example("加权Kappa(线性)", smear_table, smear_note),
        kappa_example("加权Kappa(二次)", smear_table, smear_note),
        kappa_example("Fleiss Kappa", unnamed(fleiss_ratings),
                      std::string(fleiss_notes) + "<br><br>" + report::note_table(numbered(fleiss_ratings))),
        {"yzx", 2, "jsyzxjy", {}, "SGrid3", unnamed(kendall_scores),
         kendall_notes + report::note_table(numbered(kendall_scores))},
        {"yzx", 3, "jsyzxjy", {}, "SGrid3", unnamed(icc_scores),
         icc_notes + report::note_table(numbered(icc_scores))},
    };
}

}  // namespace velmora
