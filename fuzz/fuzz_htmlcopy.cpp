// The report's text copy: any HTML at all is turned into text without
// markup, and a cell of escaped user text copies back as the text typed.
#include <string>
#include <string_view>

#include "properties.h"
#include "report/html.h"
#include "settings/text.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    report::htmlcopy(text);
    report::report_text(text);

    // Grid names (valid UTF-8: they come from the grid or a checked file, and
    // a cell holds no tab or line break) reach reports only through escape();
    // the copy must give them back as typed.
    if (!is_valid_utf8(text) || text.find_first_of("\t\r\n") != std::string_view::npos) return 0;
    const std::string cell = "<table><tr><td>" + report::escape(text) + "</td></tr></table>";
    fuzz::require_well_formed_report(cell);
    const std::string copied = report::htmlcopy(cell);
    fuzz::require(copied.find(std::string(text)) != std::string::npos || text.find_first_not_of(' ') == std::string_view::npos,
                  "escaped text does not copy back", copied);
    return 0;
}
