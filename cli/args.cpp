/*
 * Turns a command line into a Request. The first argument names the action. Each later argument is
 * either an option starting with "--" or a CONTROL=TEXT pair stored in the controls map. Options
 * that take a value look up a setter in one table; the setter parses and checks the value and
 * throws CliError on bad input, and --text is the only option with no value. A single Cursor walks
 * the arguments, so an option written without "=" takes the following argument as its value.
 * Repeating an option or control keeps the last value given.
 */
#include "cli/args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "cli/cli_error.h"
#include "data/data_file.h"

namespace velmora::cli {

namespace {

// Upper bound for the three decimal-place options, which accept 0 to 10.
constexpr int kMaxDecimals = 10;

// The whole text must be a number. An empty text, a leading "+" or space, trailing characters
// ("12x") or a value beyond int's range all throw.
int parse_int(const std::string& option, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        throw CliError(option + " needs a whole number, not \"" + text + "\"");
    return value;
}

// Parses an unsigned 64-bit value, so a minus sign fails to parse and throws the same error.
std::uint64_t parse_seed(const std::string& option, const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        throw CliError(option + " needs a whole number from 0 to 18446744073709551615, not \"" + text + "\"");
    return value;
}

int parse_decimals(const std::string& option, const std::string& text) {
    const int value = parse_int(option, text);
    if (value < 0 || value > kMaxDecimals)
        throw CliError(option + " must be between 0 and " + std::to_string(kMaxDecimals) +
                       ", not " + text);
    return value;
}

// "3,1,3" -> {1, 3}: ticked columns in column order, as the choose-columns
// dialog rebuilds the chooser.
std::vector<int> parse_columns(const std::string& text) {
    std::vector<int> columns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // When no comma remains, comma - start covers the rest of the text. An empty item, as in
        // "3,,1" or a trailing comma, fails parse_int under the name --select.
        const std::string item = text.substr(start, comma - start);
        const int column = parse_int("--select", item);
        if (column < 1 || column > kGridColumns)
            throw CliError("--select: column " + item + " is outside 1.." +
                           std::to_string(kGridColumns));
        columns.push_back(column);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Sorting then removing repeats turns {3, 1, 3} into {1, 3, 3} and then {1, 3}.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

// An option's value: "--name=VALUE" or the next argument.
class Cursor {
public:
    explicit Cursor(const std::vector<std::string>& args) : args_(args) {}
    bool done() const { return next_ >= args_.size(); }
    // Does no bounds check of its own; callers test done() first.
    const std::string& take() { return args_[next_++]; }
    std::string value_of(const std::string& option, const std::optional<std::string>& inline_value) {
        // An inline value takes precedence even when empty. "--sub=" passes "" on, which the
        // parser then rejects.
        if (inline_value) return *inline_value;
        if (done()) throw CliError(option + " needs a value");
        return take();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

// The chart is written as PNG or SVG, told by the file's suffix.
std::string parse_plot_file(const std::string& option, const std::string& file) {
    // Only the text after the last dot counts, compared in lower case. "plot.PNG" is accepted,
    // while "plot" (no dot) and "a.b/plot" (suffix "b/plot") are refused.
    const std::size_t dot = file.find_last_of('.');
    std::string suffix = dot == std::string::npos ? "" : file.substr(dot + 1);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (suffix != "png" && suffix != "svg")
        throw CliError(option + " writes a .png or .svg file, not \"" + file + "\"");
    return file;
}

// The options that take a value, and where the value goes.
using Setter = void (*)(Request&, const std::string& option, const std::string& value);
const std::map<std::string, Setter>& valued_options() {
    // Built once, on first use.
    static const std::map<std::string, Setter> options = {
        {"--grid", [](Request& r, const std::string&, const std::string& v) { r.grid_file = v; }},
        {"--sheet", [](Request& r, const std::string&, const std::string& v) { r.sheet = v; }},
        {"--pdf", [](Request& r, const std::string&, const std::string& v) { r.pdf_file = v; }},
        {"--select", [](Request& r, const std::string&, const std::string& v) { r.select = parse_columns(v); }},
        {"--sub", [](Request& r, const std::string& o, const std::string& v) { r.sub = parse_int(o, v); }},
        {"--test-dec", [](Request& r, const std::string& o, const std::string& v) { r.test_dec = parse_decimals(o, v); }},
        {"--p-dec", [](Request& r, const std::string& o, const std::string& v) { r.p_dec = parse_decimals(o, v); }},
        {"--proc-dec", [](Request& r, const std::string& o, const std::string& v) { r.proc_dec = parse_decimals(o, v); }},
        {"--seed", [](Request& r, const std::string& o, const std::string& v) { r.seed = parse_seed(o, v); }},
        {"--plot", [](Request& r, const std::string& o, const std::string& v) { r.plot_file = parse_plot_file(o, v); }},
    };
    return options;
}

void apply_option(Request& request, const std::string& option,
                  const std::optional<std::string>& inline_value, Cursor& cursor) {
    if (option == "--text") {
        // "--text=…" is refused rather than ignored.
        if (inline_value) throw CliError("--text takes no value");
        request.text = true;
        return;
    }
    const auto setter = valued_options().find(option);
    if (setter == valued_options().end()) throw CliError("unknown option " + option);
    // The value may be the next argument even if it starts with "--". "--sub --text" makes --sub
    // try to parse "--text", and the call throws.
    setter->second(request, option, cursor.value_of(option, inline_value));
}

void apply_control(Request& request, const std::string& arg) {
    // Splits at the first "=", so "A=b=c" sets control A to "b=c".
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos)
        throw CliError("unexpected argument \"" + arg + "\"; inputs are written CONTROL=TEXT");
    if (equals == 0) throw CliError("\"" + arg + "\" names no control before the =");
    request.controls[arg.substr(0, equals)] = arg.substr(equals + 1);
}

}  // namespace

Request parse_request(const std::vector<std::string>& args) {
    Request request;
    Cursor cursor(args);
    if (cursor.done()) throw CliError("name an action; run `velmora-cli list` for the list");
    request.action = cursor.take();
    while (!cursor.done()) {
        const std::string& arg = cursor.take();
        // Any argument not starting with "--", including "-x", is read as a control.
        if (!arg.starts_with("--")) {
            apply_control(request, arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::optional<std::string> inline_value =
            equals == std::string::npos ? std::nullopt
                                        : std::optional<std::string>(arg.substr(equals + 1));
        // Without "=", substr(0, npos) passes the whole argument as the option name.
        apply_option(request, arg.substr(0, equals), inline_value, cursor);
    }
    return request;
}

}  // namespace velmora::cli
