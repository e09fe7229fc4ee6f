#pragma once
// The rows a permutation P adds after a report's large-sample test: the
// exact P with the method named, or the Monte Carlo P with its 99 %
// interval, or only the reason neither was computed.
#include <string_view>

#include "numeric/permutation_p.h"
#include "report/html.h"
#include "settings/decimals.h"

namespace velmora {

struct PermutationWords {
    std::string_view method;     // the note under an exact P
    std::string_view draws;      // what one Monte Carlo draw is ("随机置换")
    std::string_view too_large;  // the note when no P is given
    std::string_view undefined;  // the reason when the data define no test
};

void permutation_rows(report::Table& table, const PermutationP& result, const Decimals& dec,
                      const PermutationWords& words);

}  // namespace velmora
