/*
 * Writes the permutation-P rows that end a test's report, chosen by the method the permutation
 * computation reports. An exact P gets the caller's method note. A Monte Carlo P gets its 99 %
 * interval and the draw count. A computation too large to run gives a note alone, and undefined
 * data give an undefined exact P.
 */
#include "analyses/common/exact_rows.h"

#include <string>

#include "numeric/rounding.h"

namespace velmora {

void permutation_rows(report::Table& table, const PermutationP& result, const Decimals& dec,
                      const PermutationWords& words) {
    // Each handled method returns inside the switch; only Undefined falls through to the row after
    // it.
    switch (result.method) {
        case PermutationMethod::Exact:
            table.row("精确P(双侧)", report::p_text(dec.p_dec, result.p)).note(words.method);
            return;
        case PermutationMethod::MonteCarlo:
            // The interval ends are rounded at p_dec, the same as the P they bound.
            table.row("蒙特卡罗模拟P(双侧)", report::p_text(dec.p_dec, result.p))
                .row("99%置信区间", "(" + RoundFloatStr(dec.p_dec, result.low) + ", " +
                                        RoundFloatStr(dec.p_dec, result.high) + ")")
                .note("精确计算量过大，改用蒙特卡罗模拟：" + std::to_string(result.draws) + "次" +
                      std::string(words.draws) + "（固定种子，结果可重复）");
            return;
        case PermutationMethod::TooLarge: table.note(words.too_large); return;
        case PermutationMethod::Undefined: break;
    }
    table.row("精确P(双侧)", report::undefined(words.undefined));
}

}  // namespace velmora
