#pragma once
// What the row helpers do to every cell they write: the program's own text
// may hold the few tags a cell carries (a line break, red or bold type,
// super- and subscripts) but never a '<' the view would take for the start
// of a tag ("P<0.05" would show as "P").
#include <string>
#include <string_view>

namespace velmora::report {

// `text` with every '<' that opens none of the tags a cell may hold (br,
// font, b, sup, sub, and their closings) written "&lt;"; entities and the
// tags it knows stay as they are.
std::string cell_text(std::string_view text);
// Whether the '<' at `at` opens one of those tags.
bool opens_cell_tag(std::string_view text, std::size_t at);

}  // namespace velmora::report
