#pragma once
// What every fuzz target checks besides the absence of crashes: the
// properties a user relies on when pasting anything at all. A broken
// property aborts, so libFuzzer keeps the input as a crash.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

// Stops the run with `what` and the offending text when `holds` is false,
// naming the context the target last set (e.g. the action it drove).
void require(bool holds, std::string_view what, std::string_view text = {});
void set_context(std::string context);

// A number of the report that is not a number: "nan" or "inf" standing as a
// word of its own (case ignored), as printf and streams write them.
bool names_a_non_number(std::string_view text);

// The report's tags are all ones the report pieces write, opened and closed
// in order (the written ending's "</tr>" and "</table>" may close nothing);
// every '<' opens one of them and every '&' is an entity, so user text and
// the program's own wording ("P&lt;0.05") arrived escaped.
void require_well_formed_report(std::string_view html);

// The text copy of a report holds no markup.
void require_plain_text(std::string_view text);

// `text` with what the user typed (names and labels may hold markup or the
// word "nan" and come back as typed) replaced by a letter, so that a typed
// "nan3" inside a name "nannan3" leaves no word "nan"; `typed` longest first.
std::string without_typed(std::string_view text, const std::vector<std::string>& typed);

// The fuzz input cut into `count` texts at NUL bytes (missing ones empty).
std::vector<std::string> split_input(std::string_view data, std::size_t count);

}  // namespace velmora::fuzz
