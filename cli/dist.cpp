/*
 * Computes one named distribution routine's value from command-line text. routines() is a table of
 * names, parameter lists and lambdas that call the numeric routines. find_routine looks up the
 * name. parse_arguments checks the argument count and parses each argument as an integer or a real
 * number, as its Param says. dist_value runs eval, turns a non-finite result into a CliError
 * carrying math_err's message, and formats any finite result. dist_usage prints every signature
 * from the same table, so the list always matches the calls that are accepted.
 */
#include "cli/dist.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string_view>

#include "cli/cli_error.h"
#include "numeric/distributions.h"
#include "numeric/noncentral.h"

namespace velmora::cli {

namespace {

struct Param {
    std::string_view name;
    // An integer parameter is parsed by parse_integer but still travels as a double; as_int
    // converts it back before the call.
    bool integer = false;
};

struct Routine {
    std::string_view name;
    std::vector<Param> params;
    // eval reads its arguments by position in the order of params. parse_arguments always returns
    // exactly params.size() values, so the indexes stay in range.
    std::function<long double(const std::vector<double>&)> eval;
};

// The truncation loses nothing, since integer parameters only ever hold values that parse_integer
// produced.
int as_int(double x) { return static_cast<int>(x); }

const std::vector<Routine>& routines() {
    using A = const std::vector<double>&;
    // Function-local static: the table is built on the first call and shared after that.
    static const std::vector<Routine> list = {
        {"kf2p", {{"df", true}, {"x"}}, [](A a) { return kf2p(as_int(a[0]), a[1]); }},
        {"z2p", {{"z"}}, [](A a) { return z2p(a[0]); }},
        {"t2p", {{"nu", true}, {"t"}}, [](A a) { return t2p(as_int(a[0]), a[1]); }},
        {"f2p", {{"nu1"}, {"nu2"}, {"x"}}, [](A a) { return f2p(a[0], a[1], a[2]); }},
        {"invnorm", {{"p"}}, [](A a) { return invnorm(a[0]); }},
        {"invt", {{"nu", true}, {"p"}}, [](A a) { return invt(as_int(a[0]), a[1]); }},
        {"invf", {{"nu1"}, {"nu2"}, {"p"}}, [](A a) { return invf(a[0], a[1], a[2]); }},
        {"regbeta", {{"a"}, {"b"}, {"x"}}, [](A a) { return regbeta(a[0], a[1], a[2]); }},
        {"invbeta", {{"a"}, {"b"}, {"y"}}, [](A a) { return invbeta(a[0], a[1], a[2]); }},
        {"reggamma", {{"a"}, {"x"}}, [](A a) { return reggamma(a[0], a[1]); }},
        {"reggammac", {{"a"}, {"x"}}, [](A a) { return reggammac(a[0], a[1]); }},
        {"erf", {{"x"}}, [](A a) { return erf(a[0]); }},
        {"erfc", {{"x"}}, [](A a) { return erfc(a[0]); }},
        {"gammafn", {{"x"}}, [](A a) { return gammafn(a[0]); }},
        {"lngam", {{"x"}}, [](A a) { return lngam(a[0]); }},
        {"arctanh", {{"x"}}, [](A a) { return arctanh(a[0]); }},
        {"tanh", {{"x"}}, [](A a) { return tanh(a[0]); }},
        {"fac", {{"n", true}}, [](A a) { return fac(as_int(a[0])); }},
        {"nct_lower", {{"nu"}, {"delta"}, {"t"}}, [](A a) { return nct_lower(a[0], a[1], a[2]); }},
        {"nct_upper", {{"nu"}, {"delta"}, {"t"}}, [](A a) { return nct_upper(a[0], a[1], a[2]); }},
        {"nct_delta_lower", {{"nu"}, {"t"}, {"p"}}, [](A a) { return nct_delta_lower(a[0], a[1], a[2]); }},
        {"nct_delta_upper", {{"nu"}, {"t"}, {"q"}}, [](A a) { return nct_delta_upper(a[0], a[1], a[2]); }},
        {"ncf_lower", {{"nu1"}, {"nu2"}, {"lambda"}, {"x"}},
         [](A a) { return ncf_lower(a[0], a[1], a[2], a[3]); }},
        {"ncf_upper", {{"nu1"}, {"nu2"}, {"lambda"}, {"x"}},
         [](A a) { return ncf_upper(a[0], a[1], a[2], a[3]); }},
        {"ncf_lambda_lower", {{"nu1"}, {"nu2"}, {"x"}, {"p"}},
         [](A a) { return ncf_lambda_lower(a[0], a[1], a[2], a[3]); }},
        {"ncf_lambda_upper", {{"nu1"}, {"nu2"}, {"x"}, {"q"}},
         [](A a) { return ncf_lambda_upper(a[0], a[1], a[2], a[3]); }},
    };
    return list;
}

std::string signature(const Routine& routine) {
    std::string text = std::string(routine.name) + "(";
    for (std::size_t i = 0; i < routine.params.size(); ++i) {
        if (i) text += ", ";
        text += routine.params[i].name;
    }
    return text + ")";
}

const Routine& find_routine(std::string_view name) {
    // Linear search; the first entry with the name wins.
    for (const auto& routine : routines())
        if (routine.name == name) return routine;
    throw CliError("dist: unknown routine \"" + std::string(name) +
                   "\"; run `velmora-cli dist` for the list");
}

double parse_integer(const Param& param, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts neither a leading + nor whitespace, and stops at a '.', so "3.0" leaves
    // ptr short of end and is rejected as "must be an integer".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range)
        throw CliError("dist: " + std::string(param.name) + " = " + text + " is out of range");
    if (ec != std::errc() || ptr != end || text.empty())
        throw CliError("dist: " + std::string(param.name) + " must be an integer, not \"" +
                       text + "\"");
    return value;
}

double parse_real(const Param& param, const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // from_chars also parses "inf" and "nan"; the isfinite check below rejects them with the "must
    // be a number" message.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range)
        throw CliError("dist: " + std::string(param.name) + " = " + text + " is out of range");
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value))
        throw CliError("dist: " + std::string(param.name) + " must be a number, not \"" + text +
                       "\"");
    return value;
}

std::vector<double> parse_arguments(const Routine& routine, const std::vector<std::string>& args) {
    // args[0] is the routine name, which dist_value guarantees is there. For example, `t2p 10`
    // gives 1 against 2 parameters: "t2p(nu, t) takes 2 argument(s), got 1".
    const std::size_t given = args.size() - 1;
    if (given != routine.params.size())
        throw CliError("dist: " + signature(routine) + " takes " +
                       std::to_string(routine.params.size()) + " argument(s), got " +
                       std::to_string(given));
    std::vector<double> values;
    for (std::size_t i = 0; i < routine.params.size(); ++i) {
        const Param& param = routine.params[i];
        values.push_back(param.integer ? parse_integer(param, args[i + 1])
                                       : parse_real(param, args[i + 1]));
    }
    return values;
}

}  // namespace

std::string dist_value(const std::vector<std::string>& args) {
    if (args.empty()) throw CliError("dist: name a routine; run `velmora-cli dist` for the list");
    const Routine& routine = find_routine(args[0]);
    const long double value = routine.eval(parse_arguments(routine, args));
    // The check is made on the long double, so fac's results beyond the double range still pass.
    if (!std::isfinite(value))
        throw CliError("dist: " + signature(routine) + " cannot be computed here (" +
                       math_err_message(math_err()) + ")");
    // fac reaches beyond the double range; its value is printed as the
    // extended number it is rather than as an infinity.
    char text[64];
    // A value that fits a double is printed with 17 significant digits. Otherwise %Lg prints the
    // long double; 64 bytes hold either form.
    if (std::isfinite(static_cast<double>(value)))
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    else
        std::snprintf(text, sizeof text, "%.17Lg", value);
    return text;
}

std::string dist_usage() {
    std::string text;
    // Each signature is indented two spaces under the usage line that run_dist prints above it.
    for (const auto& routine : routines()) text += "  " + signature(routine) + "\n";
    return text;
}

}  // namespace velmora::cli
