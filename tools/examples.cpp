// The random-sample examples: size, parameters, decimals and groups of each
// distribution, loaded into the page and generated. They fill no grid and
// leave no note.
#include "tools/examples.h"

namespace velmora {

namespace {

Example sample(int sub, std::map<std::string, std::string> texts) {
    return {"sjyb", sub, "jssjyb", std::move(texts), "", {}, ""};
}

}  // namespace

std::vector<Example> tools_examples() {
    return {
        sample(1, {{"sjybEdit1", "30"}, {"sjybEdit2", "10"}, {"sjybEdit3", "30"}, {"sjybEdit4", "2"}, {"sjybEdit5", "2"}}),
        sample(2, {{"sjybEdit1", "50"}, {"sjybEdit2", "30"}, {"sjybEdit3", "5"}, {"sjybEdit4", "2"}, {"sjybEdit5", "2"}}),
        sample(3, {{"sjybEdit1", "40"}, {"sjybEdit2", "1"}, {"sjybEdit4", "4"}, {"sjybEdit5", "2"}}),
        sample(4, {{"sjybEdit1", "50"}, {"sjybEdit2", "2"}, {"sjybEdit4", "4"}, {"sjybEdit5", "2"}}),
        sample(5, {{"sjybEdit1", "40"}, {"sjybEdit2", "2"}, {"sjybEdit3", "3"}, {"sjybEdit4", "4"}, {"sjybEdit5", "2"}}),
    };
}

}  // namespace velmora
