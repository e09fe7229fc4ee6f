#include "analyses/registry.h"

#include "analyses/categorical/actions.h"
#include "analyses/means/actions.h"
#include "analyses/rank/actions.h"

namespace velmora {

namespace {

template <class T>
void append(std::vector<T>& to, std::vector<T> from) {
    for (auto& item : from) to.push_back(std::move(item));
}

}  // namespace

const std::vector<ActionInfo>& all_actions() {
    static const std::vector<ActionInfo> actions = [] {
        std::vector<ActionInfo> list;
        append(list, categorical_actions());
        append(list, means_actions());
        append(list, rank_actions());
        return list;
    }();
    return actions;
}

const ActionInfo* find_action(std::string_view name) {
    for (const auto& action : all_actions())
        if (action.name == name) return &action;
    return nullptr;
}

const std::vector<Example>& all_examples() {
    static const std::vector<Example> examples = [] {
        std::vector<Example> list;
        append(list, categorical_examples());
        append(list, means_examples());
        append(list, rank_examples());
        return list;
    }();
    return examples;
}

const Example* find_example(std::string_view group, int sub) {
    for (const auto& example : all_examples())
        if (example.group == group && example.sub == sub) return &example;
    return nullptr;
}

}  // namespace velmora
