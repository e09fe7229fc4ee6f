// The sample-size analyses in the registry: one button per test, serving
// the size for a target power (odd ybgs_sub) and the power of a size (even).
#include "analyses/planning/common.h"
#include "analyses/planning/planning.h"
#include "analyses/registry.h"

namespace velmora {

namespace {

Control only_in(Control control, int sub) {
    control.subs = {sub};
    return control;
}

Control optional(Control control, std::string initial = {}) {
    control.optional = true;
    control.initial = std::move(initial);
    return control;
}

// The controls of the goal: the target power and the dropout rate when the
// size is sought (sub), the size when the power is (sub + 1).
std::vector<Control> goal_controls(const std::string& prefix, int first_edit, int sub, const std::string& size_label) {
    const auto edit = [&](int i) { return prefix + "Edit" + std::to_string(first_edit + i); };
    return {only_in(real(edit(0), "检验效能(1-β)", "请输入有效检验效能"), sub),
            only_in(optional(real(edit(1), "脱落率", "请输入有效脱落率")), sub),
            only_in(integer(edit(2), size_label, "请输入有效样本量"), sub + 1)};
}

std::vector<Control> with_goal(std::vector<Control> inputs, const std::vector<Control>& goal) {
    inputs.insert(inputs.end(), goal.begin(), goal.end());
    return inputs;
}

std::vector<ActionInfo> planning_actions() {
    const Control alpha_of_means = real("ybgsjzEdit1", "检验水准α", "请输入有效检验水准α");
    return {
        {"jsybgsjz", "均数比较的样本量估算", "ybgs",
         with_goal({combo("ybgsjzComboBox1", "设计", {"两独立样本", "配对设计", "单样本"}),
                    combo("ybgsjzComboBox2", "检验", planning::sides_items()), alpha_of_means,
                    real("ybgsjzEdit2", "均数之差δ", "请输入有效均数之差"),
                    real("ybgsjzEdit3", "标准差σ", "请输入有效标准差"),
                    optional(real("ybgsjzEdit4", "样本量之比n2/n1", "请输入有效样本量之比"), "1")},
                   goal_controls("ybgsjz", 5, 1, "样本量(每组或第一组)")),
         {{.sub = 1, .navigation = "ybgsjzn", .caption = "均数比较(样本量)", .button = "计算样本量"},
          {.sub = 2, .navigation = "ybgsjzp", .caption = "均数比较(检验效能)", .button = "计算检验效能"}},
         sample_size_means},
        {"jsybgsl", "两率比较的样本量估算", "ybgs",
         with_goal({real("ybgslEdit1", "率p1", "请输入有效率p1"), real("ybgslEdit2", "率p2", "请输入有效率p2"),
                    combo("ybgslComboBox1", "检验", planning::sides_items()),
                    real("ybgslEdit3", "检验水准α", "请输入有效检验水准α")},
                   goal_controls("ybgsl", 4, 3, "每组样本量")),
         {{.sub = 3, .navigation = "ybgsln", .caption = "两率比较(样本量)", .button = "计算样本量"},
          {.sub = 4, .navigation = "ybgslp", .caption = "两率比较(检验效能)", .button = "计算检验效能"}},
         sample_size_proportions},
        {"jsybgsfc", "方差分析的样本量估算", "ybgs",
         with_goal({text("ybgsfcEdit1", "各组均数"), real("ybgsfcEdit2", "标准差σ", "请输入有效标准差"),
                    real("ybgsfcEdit3", "检验水准α", "请输入有效检验水准α")},
                   goal_controls("ybgsfc", 4, 5, "每组样本量")),
         {{.sub = 5, .navigation = "ybgsfcn", .caption = "方差分析(样本量)", .button = "计算样本量"},
          {.sub = 6, .navigation = "ybgsfcp", .caption = "方差分析(检验效能)", .button = "计算检验效能"}},
         sample_size_anova},
        {"jsybgsxg", "相关系数检验的样本量估算", "ybgs",
         with_goal({real("ybgsxgEdit1", "总体相关系数ρ", "请输入有效相关系数"),
                    combo("ybgsxgComboBox1", "检验", planning::sides_items()),
                    real("ybgsxgEdit2", "检验水准α", "请输入有效检验水准α")},
                   goal_controls("ybgsxg", 3, 7, "样本量")),
         {{.sub = 7, .navigation = "ybgsxgn", .caption = "相关系数(样本量)", .button = "计算样本量"},
          {.sub = 8, .navigation = "ybgsxgp", .caption = "相关系数(检验效能)", .button = "计算检验效能"}},
         sample_size_correlation},
    };
}

// Its number in kf.ini is given, not taken as the first free one, so that a
// group added later cannot take over what an earlier run stored; its forms
// go after the five pages the older groups lay out.
std::vector<GroupInfo> planning_groups() {
    return {{.key = "ybgs",
             .action = "ybgs",
             .caption = "样本量估算",
             .button = "ybgsButton1",
             .number = 7,
             .forms_page = 5,
             .status = "样本量估算",
             .description = "研究设计阶段估算所需样本量，或计算给定样本量下的检验效能。",
             .example_button = "ybgssltoolButton1"}};
}

[[maybe_unused]] const bool registered =
    register_family({"planning", planning_actions, planning_examples, planning_groups});

}  // namespace

}  // namespace velmora
