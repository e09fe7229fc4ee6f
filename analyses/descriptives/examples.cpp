// The example of the descriptive-statistics page: the two columns its button
// writes into the grid. The button only loads; the user calculates.
#include <string>
#include <vector>

#include "analyses/descriptives/descriptives.h"

namespace velmora {

namespace {

using Column = std::vector<std::string>;

const Column group_a_tc{"5.61", "4.18", "3.21", "2.41", "2.12", "6.81", "3.47", "4.46", "1.98",
                        "3.03", "3.96", "4.91", "4.42", "6.92", "4.89", "2.99", "3.51", "5.91",
                        "4.90", "4.59", "5.04", "4.16", "4.91", "4.85", "4.70"};
const Column group_b_tc{"4.76", "6.54", "5.65", "5.30", "4.96", "6.30", "6.17", "4.40", "5.75",
                        "4.42", "4.54", "5.10", "5.37", "4.21", "5.44", "5.81", "4.65", "6.05",
                        "4.82", "5.53", "5.00", "4.66", "4.37", "4.42", "4.38"};

}  // namespace

std::vector<Example> descriptives_examples() {
    Example example{"jbtj", 1, "jsjbtjl", {}, "SGrid3",
                    example_grid({"甲组TC含量(mmol/L)", "乙组TC含量(mmol/L)"}, {group_a_tc, group_b_tc}), ""};
    example.runs = false;
    example.column_widths = {{1, 135}, {2, 135}};
    return {example};
}

}  // namespace velmora
