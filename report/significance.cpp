/*
 * Turns a P value and a significance level given as text ("0.05", "0.01", "0.10") into verdicts
 * such as "P<0.05", and builds the report rows that show them. comparison reads the level back
 * from its text and compares the P value with it. significance_word joins "P", the sign and the
 * level text as written. The HTML forms escape the sign as "&lt;" so it reads as text inside the
 * markup. The row builders give one row per level, 0.05 before 0.01 (0.10 before 0.05 for the _10
 * form), and a NaN P value shows as "-".
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::report {

namespace {

// The level as the value its text reads as, the same way a P rounded to
// p_dec decimals is read back from its text. from_chars, unlike strtold, does
// not follow the locale the window may have set.
long double level_value(std::string_view alpha) {
    // from_chars leaves `level` untouched when the text does not parse, so an unreadable level
    // compares as 0.
    long double level = 0;
    std::from_chars(alpha.data(), alpha.data() + alpha.size(), level);
    return level;
}

// A P value equal to the level gives '='. Callers screen out NaN first, because every comparison
// with NaN is false and '=' would come back.
char comparison(long double p, std::string_view alpha) {
    const long double level = level_value(alpha);
    if (p > level) return '>';
    if (p < level) return '<';
    return '=';
}

std::string significance_row(long double p, std::string_view alpha, int columns) {
    return span_row(alpha_label(alpha), significance_html(p, alpha), columns);
}

}  // namespace

// p = 0.032 with alpha "0.05" gives "P<0.05"; the level is appended as its text, so "0.10" stays
// "0.10".
std::string significance_word(long double p, std::string_view alpha) {
    if (std::isnan(p)) return "-";
    std::string word = "P";
    word += comparison(p, alpha);
    word += alpha;
    return word;
}

std::string significance_html(long double p, std::string_view alpha) {
    std::string word = significance_word(p, alpha);
    // Only the sign at index 1 is escaped; the one-character "-" of a NaN is left as it is.
    if (word.size() > 1 && word[1] == '<') word.replace(1, 1, "&lt;");
    return word;
}

std::string significance_cell(long double p) {
    if (std::isnan(p)) return "-";
    if (p >= level_value("0.05")) return significance_html(p, "0.05");
    // 0.01 < p < 0.05 is judged against 0.05. For example, p = 0.03 gives "P&lt;0.05", and p =
    // 0.008 falls through to 0.01, giving "P&lt;0.01".
    if (p > level_value("0.01")) return significance_html(p, "0.05");
    return significance_html(p, "0.01");
}

// Infinities become NaN as well, so the verdict functions show them as "-".
long double rounded_p(int p_dec, long double p) {
    return std::isfinite(p) ? RoundFloat(p_dec, p) : std::numeric_limits<long double>::quiet_NaN();
}

std::string p_text(int p_dec, long double p) { return RoundFloatStr(p_dec, rounded_p(p_dec, p)); }

// One row per level: a label cell, then one verdict cell for each P value in the order given.
// Passing values through rounded_p first makes the verdict agree with the printed P.
std::string significance_per_column(const std::vector<long double>& rounded) {
    std::string rows;
    for (const std::string_view alpha : {"0.05", "0.01"}) {
        std::vector<std::string> cells{alpha_label(alpha)};
        for (const long double p : rounded) cells.push_back(significance_html(p, alpha));
        rows += row(cells);
    }
    return rows;
}

std::string significance_rows(long double p, int columns) {
    return significance_row(p, "0.05", columns) + significance_row(p, "0.01", columns);
}

// '>' gives not_significant, while '<' and '=' both give significant, so a P equal to the level
// counts as significant.
std::string significance_html(long double p, std::string_view alpha, const Verdicts& verdicts) {
    if (std::isnan(p)) return "-";
    std::string word = significance_html(p, alpha);
    word += '(';
    word += comparison(p, alpha) == '>' ? verdicts.not_significant : verdicts.significant;
    word += ')';
    return word;
}

std::string significance_rows(long double p, int columns, const Verdicts& verdicts) {
    std::string rows;
    for (const std::string_view alpha : {"0.05", "0.01"})
        rows += span_row(alpha_label(alpha), significance_html(p, alpha, verdicts), columns);
    return rows;
}

std::string significance_per_column(const std::vector<long double>& rounded, const Verdicts& verdicts) {
    std::string rows;
    for (const std::string_view alpha : {"0.05", "0.01"}) {
        std::vector<std::string> cells{alpha_label(alpha)};
        for (const long double p : rounded) cells.push_back(significance_html(p, alpha, verdicts));
        rows += row(cells);
    }
    return rows;
}

std::string significance_rows_10(long double p, int columns) {
    return significance_row(p, "0.10", columns) + significance_row(p, "0.05", columns);
}

}  // namespace velmora::report
