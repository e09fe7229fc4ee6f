// The chi-square family's textbook examples: what the example button types
// into each page, and the note that shows the data under the report.
#include "analyses/categorical/examples.h"
#include "report/html.h"

namespace velmora {

namespace {

using report::note_table;
using report::paired_note_table;

Example example(int sub, std::string action, std::map<std::string, std::string> texts,
                std::string note = {}) {
    Example e;
    e.group = "kf";
    e.sub = sub;
    e.action = std::move(action);
    e.texts = std::move(texts);
    e.note = std::move(note);
    return e;
}

}  // namespace

std::vector<Example> categorical_examples() {
    return {
        example(1, "jssgbgs",
                {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}},
                note_table({{"药物分组", "有效", "无效", "合计"},
                            {"胞磷胆碱组", "25", "3", "28"},
                            {"神经节苷脂组", "24", "6", "30"},
                            {"合计", "49", "9", "58"}})),
        example(2, "jsfssgs",
                {{"fssgsEdit1", "55"}, {"fssgsEdit2", "35"}, {"fssgsEdit4", "60"}, {"fssgsEdit5", "28"}}),
        example(3, "jsfslgs",
                {{"fslgsEdit1", "100"}, {"fslgsEdit2", "50"}, {"fslgsEdit5", "150"}, {"fslgsEdit6", "60"}}),
        example(5, "jspdzl",
                {{"pdzlEdit1", "48"}, {"pdzlEdit2", "24"}, {"pdzlEdit4", "20"}, {"pdzlEdit5", "106"}},
                paired_note_table("A培养基", "B培养基", {"+", "-"},
                                  {{"+", "48", "24", "72"},
                                   {"-", "20", "106", "126"},
                                   {"合计", "68", "130", "198"}})),
        example(7, "jszjgl",
                {{"fisherEdit1", "7"}, {"fisherEdit2", "2"}, {"fisherEdit4", "2"}, {"fisherEdit5", "6"}},
                note_table({{"组别", "阳性", "阴性", "例数"},
                            {"非预防组", "7", "2", "9"},
                            {"预防注射组", "2", "6", "8"},
                            {"合计", "9", "8", "17"}})),
        example(8, "jskfpz", {{"kfpzEdit1", "0.9526"}, {"kfpzEdit2", "1"}}),
    };
}

}  // namespace velmora
