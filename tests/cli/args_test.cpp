/*
 * Checks parse_request, which turns an argument list into a Request: the first word is the action,
 * each CONTROL=TEXT word goes into the controls map, and each option fills an optional field. Bad
 * arguments throw CliError, and its one-line message is compared as text through error_of.
 */
#include "cli/args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_error.h"

namespace velmora::cli {
namespace {

using Args = std::vector<std::string>;

// Returns the CliError message, or "(no error)" when parsing succeeds, so a case that should have
// failed shows up as a readable mismatch. Exceptions of any other type pass through and fail the
// test.
std::string error_of(const Args& args) {
    try {
        parse_request(args);
    } catch (const CliError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(Args, ReadsControlsAndEveryOption) {
    // A repeated control keeps its last value ("a" ends as "2"). A value is split at its first '='
    // only, so "b=x=y" gives "x=y", and "empty=" gives an empty text. "--p-dec=10" shows that the
    // attached form is read like a separate value. The seed is the largest unsigned 64-bit number.
    const Request request = parse_request(
        {"jstjy", "a=1", "b=x=y", "empty=", "a=2", "--grid", "f.csv", "--select", "3,1,3", "--sub",
         "2", "--test-dec", "0", "--p-dec=10", "--proc-dec", "5", "--seed", "18446744073709551615", "--text"});
    EXPECT_EQ(request.action, "jstjy");
    EXPECT_EQ(request.controls,
              (std::map<std::string, std::string>{{"a", "2"}, {"b", "x=y"}, {"empty", ""}}));
    EXPECT_EQ(request.grid_file, "f.csv");
    // "3,1,3" comes back sorted with the repeated column dropped.
    EXPECT_EQ(request.select, (std::vector<int>{1, 3}));
    EXPECT_EQ(request.sub, 2);
    EXPECT_EQ(request.test_dec, 0);
    EXPECT_EQ(request.p_dec, 10);
    EXPECT_EQ(request.proc_dec, 5);
    EXPECT_EQ(request.seed, 18446744073709551615u);
    EXPECT_TRUE(request.text);
}

TEST(Args, LeavesAbsentOptionsUnset) {
    const Request request = parse_request({"jssgbgs"});
    EXPECT_TRUE(request.controls.empty());
    // Each field tests false when its option was never given, so absence stays distinct from a
    // given 0.
    EXPECT_FALSE(request.grid_file || request.select || request.sub || request.test_dec ||
                 request.p_dec || request.proc_dec || request.seed || request.text);
}

TEST(Args, RejectsBadArgumentsWithOneLine) {
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{}, "name an action; run `velmora-cli list` for the list"},
        {{"a", "--colour"}, "unknown option --colour"},
        {{"a", "--grid"}, "--grid needs a value"},
        {{"a", "--sub", "two"}, "--sub needs a whole number, not \"two\""},
        {{"a", "--sub", "2.0"}, "--sub needs a whole number, not \"2.0\""},
        {{"a", "--test-dec", "11"}, "--test-dec must be between 0 and 10, not 11"},
        {{"a", "--p-dec", "-1"}, "--p-dec must be between 0 and 10, not -1"},
        {{"a", "--proc-dec", ""}, "--proc-dec needs a whole number, not \"\""},
        {{"a", "--proc-dec", "99999999999"}, "--proc-dec needs a whole number, not \"99999999999\""},
        {{"a", "--select", "0"}, "--select: column 0 is outside 1..100"},
        {{"a", "--select", "1,101"}, "--select: column 101 is outside 1..100"},
        {{"a", "--select", "1,,2"}, "--select needs a whole number, not \"\""},
        {{"a", "--select", "C1"}, "--select needs a whole number, not \"C1\""},
        {{"a", "--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"a", "--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"a", "--text=1"}, "--text takes no value"},
        {{"a", "25"}, "unexpected argument \"25\"; inputs are written CONTROL=TEXT"},
        {{"a", "=25"}, "\"=25\" names no control before the ="},
    };
    for (const auto& c : cases) {
        std::string line;
        // Joins the arguments so that a failing case can be identified in the test output.
        for (const auto& arg : c.args) line += arg + " ";
        EXPECT_EQ(error_of(c.args), c.error) << line;
    }
}

}  // namespace
}  // namespace velmora::cli
