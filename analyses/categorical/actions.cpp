#include "analyses/categorical/actions.h"

#include "analyses/categorical/chisq_p.h"
#include "analyses/categorical/fisher.h"
#include "analyses/categorical/fourfold.h"
#include "analyses/categorical/paired_fourfold.h"

namespace velmora {

namespace {

ActionInfo action(std::string name, std::string caption, std::vector<Control> inputs,
                  Outcome (*run)(const ActionInput&)) {
    return {std::move(name), std::move(caption), "kf", std::move(inputs), {}, run};
}

}  // namespace

std::vector<ActionInfo> categorical_actions() {
    return {
        action("jssgbgs", "四格表卡方检验(四格表格式)",
               {{"sgbgsEdit1", "a (组一发生数)"}, {"sgbgsEdit2", "b (组一未发生数)"},
                {"sgbgsEdit4", "c (组二发生数)"}, {"sgbgsEdit5", "d (组二未发生数)"}},
               jssgbgs),
        action("jsfssgs", "四格表卡方检验(发生数格式)",
               {{"fssgsEdit1", "n1 (组一样本数)"}, {"fssgsEdit2", "x1 (组一发生数)"},
                {"fssgsEdit4", "n2 (组二样本数)"}, {"fssgsEdit5", "x2 (组二发生数)"}},
               jsfssgs),
        action("jsfslgs", "四格表卡方检验(发生率格式)",
               {{"fslgsEdit1", "n1 (组一样本数)"}, {"fslgsEdit2", "组一发生率(%)"},
                {"fslgsEdit5", "n2 (组二样本数)"}, {"fslgsEdit6", "组二发生率(%)"}},
               jsfslgs),
        action("jspdzl", "配对资料卡方检验",
               {{"pdzlEdit1", "a (+,+)"}, {"pdzlEdit2", "b (+,-)"},
                {"pdzlEdit4", "c (-,+)"}, {"pdzlEdit5", "d (-,-)"}},
               jspdzl),
        action("jszjgl", "Fisher精确检验",
               {{"fisherEdit1", "a (组一发生数)"}, {"fisherEdit2", "b (组一未发生数)"},
                {"fisherEdit4", "c (组二发生数)"}, {"fisherEdit5", "d (组二未发生数)"}},
               jszjgl),
        action("jskfpz", "计算卡方P值", {{"kfpzEdit1", "卡方值："}, {"kfpzEdit2", "自由度："}},
               jskfpz),
    };
}

}  // namespace velmora
