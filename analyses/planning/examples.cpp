// The examples of the sample-size group: one study question per
// sub-analysis, the power ones asking about the size their size example
// would have been cut to.
#include "analyses/planning/planning.h"

namespace velmora {

namespace {

// Each size question has a power twin that reuses its inputs, so the two answers can be checked
// against each other.
const char* const blood_pressure_size =
    "&nbsp;&nbsp;某降压药的随机对照试验，预期试验组与对照组收缩压下降值之差为5mmHg，标准差为10mmHg。"
    "取双侧α=0.05，检验效能为0.90，每组需要多少例？若预计脱落率为10%，每组应入组多少例？";
const char* const blood_pressure_power =
    "&nbsp;&nbsp;上述降压药试验若每组只能入组60例(收缩压下降值之差5mmHg，标准差10mmHg，双侧α=0.05)，"
    "检验效能是多少？";
const char* const efficacy_size =
    "&nbsp;&nbsp;常规疗法的有效率约为60%，预期新疗法的有效率可达80%。取双侧α=0.05，检验效能为0.90，"
    "每组需要多少例？";
const char* const efficacy_power =
    "&nbsp;&nbsp;上述两种疗法(有效率60%与80%，双侧α=0.05)若每组各观察80例，检验效能是多少？";
const char* const diet_size =
    "&nbsp;&nbsp;比较三种饮食方案降低血清胆固醇的效果，预期三组下降值的均数分别为0.50、0.75和1.00mmol/L，"
    "标准差均为0.50mmol/L。取α=0.05，检验效能为0.90，每组需要多少例？";
const char* const diet_power =
    "&nbsp;&nbsp;上述三种饮食方案(均数0.50、0.75、1.00mmol/L，标准差0.50mmol/L，α=0.05)若每组15例，"
    "检验效能是多少？";
const char* const correlation_size =
    "&nbsp;&nbsp;预期两项指标的总体相关系数约为0.30，取双侧α=0.05，检验效能为0.80，需要观察多少例才能"
    "判断二者有相关关系？";
const char* const correlation_power =
    "&nbsp;&nbsp;上述两项指标(总体相关系数0.30，双侧α=0.05)若观察60例，检验效能是多少？";

}  // namespace

// Each entry names the group "ybgs", its sub-analysis number, the action and the control texts to
// fill, and ends with the question text.
std::vector<Example> planning_examples() {
    // ComboBox1 and ComboBox2 at index 0 pick two independent samples and two sides. Edit4 = 1
    // makes the groups equal, and d = 5/10 = 0.5.
    const std::map<std::string, std::string> pressure{{"ybgsjzComboBox1", "0"}, {"ybgsjzComboBox2", "0"},
                                                      {"ybgsjzEdit1", "0.05"},   {"ybgsjzEdit2", "5"},
                                                      {"ybgsjzEdit3", "10"},     {"ybgsjzEdit4", "1"}};
    const std::map<std::string, std::string> efficacy{
        {"ybgslEdit1", "0.6"}, {"ybgslEdit2", "0.8"}, {"ybgslComboBox1", "0"}, {"ybgslEdit3", "0.05"}};
    const std::map<std::string, std::string> diet{
        {"ybgsfcEdit1", "0.50 0.75 1.00"}, {"ybgsfcEdit2", "0.50"}, {"ybgsfcEdit3", "0.05"}};
    const std::map<std::string, std::string> correlation{
        {"ybgsxgEdit1", "0.30"}, {"ybgsxgComboBox1", "0"}, {"ybgsxgEdit2", "0.05"}};
    // Takes the shared map by value, so each example gets its own copy. insert leaves keys already
    // present unchanged, so `more` can only add controls.
    const auto with = [](std::map<std::string, std::string> texts,
                         std::initializer_list<std::pair<const std::string, std::string>> more) {
        texts.insert(more);
        return texts;
    };
    return {
        {"ybgs", 1, "jsybgsjz", with(pressure, {{"ybgsjzEdit5", "0.90"}, {"ybgsjzEdit6", "0.10"}}), "", {},
         blood_pressure_size},
        {"ybgs", 2, "jsybgsjz", with(pressure, {{"ybgsjzEdit7", "60"}}), "", {}, blood_pressure_power},
        {"ybgs", 3, "jsybgsl", with(efficacy, {{"ybgslEdit4", "0.90"}}), "", {}, efficacy_size},
        {"ybgs", 4, "jsybgsl", with(efficacy, {{"ybgslEdit6", "80"}}), "", {}, efficacy_power},
        {"ybgs", 5, "jsybgsfc", with(diet, {{"ybgsfcEdit4", "0.90"}}), "", {}, diet_size},
        {"ybgs", 6, "jsybgsfc", with(diet, {{"ybgsfcEdit6", "15"}}), "", {}, diet_power},
        {"ybgs", 7, "jsybgsxg", with(correlation, {{"ybgsxgEdit3", "0.80"}}), "", {}, correlation_size},
        {"ybgs", 8, "jsybgsxg", with(correlation, {{"ybgsxgEdit5", "60"}}), "", {}, correlation_power},
    };
}

}  // namespace velmora
