#pragma once
// The four-fold table chi-square: the report of a 2×2 table and the three
// input forms of the "四格表" tabs.
#include <string>

#include "analyses/action.h"

namespace velmora {

// Cells of the table: group one (a events, b non-events), group two (c, d).
struct FourfoldTable {
    long double a = 0, b = 0, c = 0, d = 0;
};

// The whole report of a four-fold table; the pending example note goes in
// and is emptied.
std::string fourfold_report(const FourfoldTable& table, const Decimals& dec, const report::Style& style,
                  std::string& example_note);

// Odds ratio and relative risk with their 95% intervals, rounded to
// test_dec. An interval the table does not define reads "-（reason）".
struct OddsRatio {
    long double odds_ratio = 0;
    std::string odds_ratio_ci;
    long double relative_risk = 0;
    std::string relative_risk_ci;
};
OddsRatio odds_ratio_and_risk(const FourfoldTable& table, int test_dec);

// The calculate actions of the three tabs: cells, counts (样本数/发生数),
// rates in percent.
Outcome fourfold_from_cells(const ActionInput& input);
Outcome fourfold_from_events(const ActionInput& input);
Outcome fourfold_from_rates(const ActionInput& input);

}  // namespace velmora
