#pragma once
// Dates and times in a workbook are numbers (days since 1900 or 1904) that
// the cell's number format shows as a date. Users see the date in Excel and
// expect the same text in the grid, so a date or time format is applied;
// every other number format is left alone and the number kept exact, since
// a "0.00" format would round away digits the analyses need.
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The format code of a built-in number format as Excel on a Chinese
// Windows shows it (14 is "yyyy/m/d", 31 "yyyy"年"m"月"d"日""); empty for
// General and for ids that hold no date or time.
std::string_view builtin_format_code(int id);

// The text the format shows for the serial number, when the format shows a
// date or time and the number is a date Excel can show (0 to 9999-12-31);
// nullopt otherwise.
std::optional<std::string> date_time_text(double serial, std::string_view format_code, bool date1904);

}  // namespace velmora
