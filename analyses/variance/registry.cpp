// The variance-homogeneity tests in the registry: one page on the raw-data
// grid, and which test each sub-analysis of fcqx_sub runs.
#include "analyses/registry.h"
#include "analyses/variance/variance.h"

namespace velmora {

namespace {

std::vector<ActionInfo> variance_actions() {
    return {
        {"jsfcqxjy", "方差齐性检验", "fcqx", {grid("SGrid3")},
         {{.sub = 1, .run = variance::variance_ratio, .navigation = "fjy", .caption = "F检验(方差比检验)",
           .button = "计算F检验(方差比检验)"},
          {.sub = 2, .run = variance::bartlett, .navigation = "bartlett", .caption = "Bartlett检验",
           .button = "计算Bartlett检验"},
          {.sub = 3, .run = variance::levene, .navigation = "Levene", .caption = "Levene检验",
           .button = "计算Levene检验"}}},
    };
}

std::vector<GroupInfo> variance_groups() {
    return {
        {.key = "fcqx",
         .action = "fcqxjy",
         .caption = "方差齐性检验",
         .menu_place = 6,
         .button_place = 4,
         .button = "fcqxjyButton1",
         .number = 13,
         .status = "方差齐性检验",
         .description = "F检验适用于两样本，Bartlett适用于多样本，要求资料具有正态性,Levene检验适用于多样本，"
                        "不要求资料具有正态性。",
         .example_button = "fcqxjysltoolButton1"},
    };
}

[[maybe_unused]] const bool registered =
    register_family({"variance", variance_actions, variance_examples, variance_groups});

}  // namespace

// One calculate button runs the test the group's sub-analysis names.
Outcome variance_homogeneity(const ActionInput& input) { return find_action("jsfcqxjy")->run(input); }

}  // namespace velmora
