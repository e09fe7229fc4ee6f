/*
 * Checks that date_time_text renders a serial day count under a number format code as a
 * spreadsheet would show it, and that it gives no value when the code shows no date or time or
 * when the serial is out of range; the boolean argument picks the 1904 day count. Also checks
 * builtin_format_code for the codes behind built-in format numbers.
 */
#include "data/cell_format.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// 45356 is 5 March 2024, a Tuesday; .75 of a day is 18:00.
TEST(CellFormat, ShowsDatesAndTimesAsExcelDoes) {
    const struct {
        double serial;
        std::string_view code;
        std::string_view shown;
    } cases[] = {
        {45356, "yyyy-mm-dd", "2024-03-05"},
        {45356, "yyyy\"年\"m\"月\"d\"日\"", "2024年3月5日"},
        {45356, "yyyy/m/d", "2024/3/5"},
        {45356, "YYYY-MM-DD", "2024-03-05"},
        {45356, "d-mmm-yy", "5-Mar-24"},
        {45356, "dddd, mmmm d", "Tuesday, March 5"},
        {45356, "ddd mmmmm", "Tue M"},
        {45356, "aaaa", "星期二"},
        {45356, "yyyy-mm-dd aaa", "2024-03-05 二"},
        {45356.75, "yyyy/m/d h:mm", "2024/3/5 18:00"},
        {45356.75, "h:mm AM/PM", "6:00 PM"},
        {45356.25, "hh:mm A/P", "06:00 A"},
        {45356.75, "上午/下午h\"时\"mm\"分\"", "下午6时00分"},
        {0.5, "h:mm AM/PM", "12:00 PM"},
        {0.0, "h:mm AM/PM", "12:00 AM"},
        {1.5, "[h]:mm:ss", "36:00:00"},
        {1.5, "[mm]", "2160"},
        {0.000011574, "mm:ss.0", "00:01.0"},
        {0.0000115, "mm:ss.00", "00:00.99"},
        {0.99999999, "yyyy/m/d hh:mm:ss", "1900/1/1 00:00:00"},
        {36525, "m/d/yy", "12/31/99"},
        {36525, "mm\\-dd", "12-31"},
        {60, "yyyy-mm-dd", "1900-02-29"},
        {61, "yyyy-mm-dd", "1900-03-01"},
        {59, "yyyy-mm-dd", "1900-02-28"},
        {1, "yyyy-mm-dd dddd", "1900-01-01 Sunday"},
        {0, "yyyy-mm-dd", "1900-01-00"},
        {45356, "[Red][$-804]yyyy-mm-dd;@", "2024-03-05"},
        {45356, "[$-F800]dddd, mmmm dd, yyyy", "2024年3月5日"},
        {45356.5, "[$-F400]h:mm:ss AM/PM", "12:00:00"},
        {45356, "yyyy-mm-dd_);(yyyy-mm-dd)", "2024-03-05"},
        {2958465, "yyyy-mm-dd", "9999-12-31"},
    };
    // value_or turns a missing result into a text no case expects, so such a case fails and shows
    // it. Examples: 1.5 days is 36 hours under [h] and 2160 minutes under [mm]. 0.0000115 days is
    // 0.9936 s, shown as 00:00.99, while 0.000011574 rounds to 00:01.0. 0.99999999 days is
    // 86399.999 s, which rounds up into day 1, 1900/1/1.
    for (const auto& c : cases)
        EXPECT_EQ(date_time_text(c.serial, c.code, false).value_or("(kept as a number)"), c.shown)
            << c.serial << " " << c.code;
}

TEST(CellFormat, CountsFrom1904WhenTheWorkbookDoes) {
    // 43894 here is the same day as 45356 in the 1900 count, 1462 days apart.
    EXPECT_EQ(date_time_text(43894, "yyyy-mm-dd dddd", true), "2024-03-05 Tuesday");
    EXPECT_EQ(date_time_text(0, "yyyy-mm-dd", true), "1904-01-01");
}

TEST(CellFormat, KeepsNumbersThatShowNoDate) {
    const struct {
        double serial;
        std::string_view code;
    } cases[] = {
        {45356, ""},         {45356, "General"},    {45356, "0.00"},      {45356, "#,##0"},
        {45356, "0.00E+00"}, {45356, "0%"},         {45356, "@"},         {45356, "\"年\"0"},
        {-1, "yyyy-mm-dd"},  {2958466, "yyyy-mm-dd"}, {1e300, "h:mm"},    {2957004, "yyyy"},
    };
    // Only 2957004 uses the 1904 count; adding 1462 gives 2958466, one past 2958465 (9999-12-31),
    // so it too is refused.
    for (const auto& c : cases)
        EXPECT_FALSE(date_time_text(c.serial, c.code, c.serial == 2957004).has_value()) << c.serial << " " << c.code;
}

TEST(CellFormat, BuiltInFormatsAreThoseOfChineseExcel) {
    EXPECT_EQ(builtin_format_code(14), "yyyy/m/d");
    EXPECT_EQ(builtin_format_code(31), "yyyy\"年\"m\"月\"d\"日\"");
    EXPECT_EQ(builtin_format_code(0), "");
    EXPECT_EQ(builtin_format_code(2), "");
    EXPECT_EQ(date_time_text(45356, builtin_format_code(57), false), "2024年3月");
    EXPECT_EQ(date_time_text(45356, builtin_format_code(58), false), "3月5日");
    EXPECT_EQ(date_time_text(45356.75, builtin_format_code(33), false), "18时00分00秒");
}

}  // namespace
}  // namespace velmora
