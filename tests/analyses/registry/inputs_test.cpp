// Reading a page's inputs by name: a name the action never declared is a
// fault of the program, caught here for every registered action rather
// than read as 0 in front of a user.
#include <gtest/gtest.h>

#include <stdexcept>

#include "analyses/common/inputs.h"
#include "analyses/registry.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora {
namespace {

using test::PageState;

// An action that reads what it declares, one input of sub-analysis 2 only,
// and, on sub-analysis 3, a name it misspells.
Outcome reads_its_inputs(const ActionInput& input) {
    const Inputs in(input, "jsinputs");
    Outcome outcome;
    outcome.value = std::to_string(static_cast<long long>(in.real("inputsEdit1"))) + " " +
                    std::to_string(static_cast<long long>(in.real("inputsEdit2")));
    if (input.sub == 3) in.real("inputsEdti1");
    return outcome;
}

[[maybe_unused]] const bool registered = register_family({"zz_inputs", [] {
    Control only_two = real("inputsEdit2", "b", "请输入b");
    only_two.subs = {2};
    return std::vector<ActionInfo>{{"jsinputs", "读取输入", "", {real("inputsEdit1", "a", "请输入a"), only_two},
                                    {{.sub = 1}, {.sub = 2}, {.sub = 3}}, reads_its_inputs}};
}});

Outcome run_inputs(int sub) {
    PageState page;
    page.sub = sub;
    page.texts = {{"inputsEdit1", "4"}, {"inputsEdit2", "7"}};
    return find_action("jsinputs")->run(page.input());
}

TEST(Inputs, ReadsDeclaredInputsAndRefusesAnUndeclaredName) {
    EXPECT_EQ(run_inputs(2).value, "4 7");
    // Declared but not read in this sub-analysis: as if left empty.
    EXPECT_EQ(run_inputs(1).value, "4 0");
    EXPECT_THROW(run_inputs(3), std::logic_error);
}

// Every action, on every sub-analysis it serves, run on a fresh page and on
// each of its examples: none asks for an input it did not declare.
TEST(Inputs, EveryRegisteredActionReadsOnlyWhatItDeclares) {
    const GridModel empty;
    for (const ActionInfo& action : all_actions()) {
        if (action.name == "jsinputs") continue;
        for (const SubAnalysis& sub : action.subs) {
            PageState page;
            page.sub = sub.sub;
            for (const Control* control : action.read_in(sub.sub)) page.texts[control->name] = control->initial;
            ActionInput input = page.input();
            for (const std::string& name : action.grids()) input.grids.try_emplace(name, &empty);
            EXPECT_NO_THROW(action.run(input)) << action.name << " sub " << sub.sub;
        }
    }
    for (const Example& example : all_examples()) {
        const ActionInfo* action = find_action(example.action);
        ASSERT_NE(action, nullptr) << example.action;
        const PageState page = test::example_page(example);
        ActionInput input = page.input();
        for (const std::string& name : action->grids()) input.grids.try_emplace(name, &page.grid);
        EXPECT_NO_THROW(action->run(input)) << example.action << " sub " << example.sub;
    }
}

}  // namespace
}  // namespace velmora
