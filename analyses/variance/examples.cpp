// The examples of the variance-homogeneity page: the columns each example
// button writes into the grid, and the problem they come from. These buttons
// only load; the user presses calculate.
#include <string>
#include <vector>

#include "analyses/variance/variance.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;

const Column high_protein{"50", "47", "42", "43", "39", "51", "43", "48", "51", "42", "50", "43"};
const Column low_protein{"36", "38", "37", "38", "36", "39", "37", "35", "33", "37", "39", "34", "36"};

const Column half_unit{"36.8", "34.4", "34.3", "35.7", "33.2", "31.1", "34.3", "29.8", "35.4", "31.2"};
const Column one_unit{"40.0", "35.5", "36.7", "39.3", "40.1", "36.8", "33.4", "38.3", "38.4", "39.8"};
const Column two_units{"32.9", "37.9", "30.5", "31.1", "34.7", "37.6", "40.2", "38.1", "32.4", "35.6"};

const char* const clotting_note =
    "&nbsp;&nbsp;评价某药物耐受性及安全性Ⅰ期临床试验中，将符合纳入标准的30名健康志愿者随机分为3组，"
    "每组10名，各组注射剂量分别为0.5U、1U和2U，观察48小时部分凝血活酶时间(s)，进行方差齐性检验。";

// An example that fills the grid but does not run.
Example loaded(int sub, std::vector<std::string> names, std::vector<Column> columns, std::string note) {
    Example example{"fcqx", sub, "jsfcqxjy", {}, "SGrid3", example_grid(names, columns), std::move(note)};
    example.runs = false;
    return example;
}

}  // namespace

std::vector<Example> variance_examples() {
    const std::vector<std::string> doses{"0.5U", "1U", "2U"};
    const std::vector<Column> clotting{half_unit, one_unit, two_units};
    return {
        loaded(1, {"高蛋白组", "低蛋白组"}, {high_protein, low_protein},
               "&nbsp;&nbsp;两组小白鼠分别饲养高蛋白和低蛋白饲料，4周后记录小白鼠的体重增加量(g)，"
               "问两组动物体重增加量的方差是否相等？"),
        loaded(2, doses, clotting, clotting_note),
        loaded(3, doses, clotting, clotting_note),
    };
}

}  // namespace velmora
