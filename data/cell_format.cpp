/*
 * Turns a spreadsheet cell's serial day count and its number-format code into the date or time
 * text a spreadsheet shows, or returns nullopt when the code is not a date or time format or the
 * serial is out of range. date_time_text first swaps in a regional system format if the code
 * carries its tag, keeps the positive-number section, and splits it into Pieces with date_pieces.
 * resolve_minutes then turns "m" and "mm" into minutes where they sit beside hours or seconds.
 * moment_of rounds the serial once to the finest unit shown, and piece_text renders each piece.
 * excel_date and weekday reproduce the 1900 leap-day error and also serve the 1904 system.
 */
#include "data/cell_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// The built-in date and time formats; Chinese Excel shows 14 and 22 with the
// year first, and 27-36 and 50-58 are its own.
constexpr std::pair<int, std::string_view> kBuiltinFormats[] = {
    {14, "yyyy/m/d"},
    {15, "d-mmm-yy"},
    {16, "d-mmm"},
    {17, "mmm-yy"},
    {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},
    {21, "h:mm:ss"},
    {22, "yyyy/m/d h:mm"},
    {27, "yyyy\"年\"m\"月\""},
    {28, "m\"月\"d\"日\""},
    {29, "m\"月\"d\"日\""},
    {30, "m-d-yy"},
    {31, "yyyy\"年\"m\"月\"d\"日\""},
    {32, "h\"时\"mm\"分\""},
    {33, "h\"时\"mm\"分\"ss\"秒\""},
    {34, "上午/下午h\"时\"mm\"分\""},
    {35, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {36, "yyyy\"年\"m\"月\""},
    {45, "mm:ss"},
    {46, "[h]:mm:ss"},
    {47, "mm:ss.0"},
    {50, "yyyy\"年\"m\"月\""},
    {51, "m\"月\"d\"日\""},
    {52, "yyyy\"年\"m\"月\""},
    {53, "m\"月\"d\"日\""},
    {54, "m\"月\"d\"日\""},
    {55, "上午/下午h\"时\"mm\"分\""},
    {56, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
    {57, "yyyy\"年\"m\"月\""},
    {58, "m\"月\"d\"日\""},
};

// Excel's "system" formats, which follow the computer's regional settings;
// these are what a Chinese Windows shows.
constexpr std::pair<std::string_view, std::string_view> kSystemFormats[] = {
    {"[$-F800]", "yyyy\"年\"m\"月\"d\"日\""},
    {"[$-F400]", "h:mm:ss"},
};

// Indexed by month - 1: "mmm" takes three letters, "mmmmm" the initial, and "mmmm" or longer the
// whole name.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Indexed like kDayNames by weekday(), so index 0 is Sunday.
constexpr std::array<std::string_view, 7> kChineseDayNames = {"日", "一", "二", "三", "四", "五", "六"};

// date_time_text rejects serials at or past this; in the 1904 system the limit is 1462 lower, the
// gap between excel_date's 25569 and 24107 offsets.
constexpr double kLastSerial1900 = 2958466;  // 10000-01-01
constexpr std::int64_t kSecondsPerDay = 86400;

// The parser never makes Minute; only resolve_minutes turns a Month into one.
enum class Kind { Literal, Year, Month, Minute, Day, ChineseWeekday, Hour, Second, ElapsedHours,
                  ElapsedMinutes, ElapsedSeconds, Fraction, AmPm };

struct Piece {
    Kind kind;
    int width = 0;          // letters in the code (fraction: digits)
    std::string text = {};  // a literal; AM/PM: the pair as written
};

// ASCII only: bytes of multi-byte UTF-8 characters pass unchanged, so case-insensitive matching
// affects only ASCII letters.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != lower(prefix[i])) return false;
    return true;
}

// Byte count of the UTF-8 character at pos, read from its lead byte and clipped so a truncated
// sequence never runs past the end; 0xE5 gives 3, and an ASCII or stray continuation byte gives 1.
std::size_t utf8_length(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - pos);
}

// The code up to its first ';' outside quotes, brackets and escapes: the
// section for positive numbers, which dates are.
std::string_view first_section(std::string_view code) {
    // "h:mm;@" gives "h:mm", while a ';' inside quotes or brackets does not split the code.
    bool quoted = false, bracketed = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Quote and bracket states end only on their closing character; an escape, pad or repeat
        // mark skips the next byte, so an escaped ';' stays in the section.
        if (quoted) quoted = c != '"';
        else if (bracketed) bracketed = c != ']';
        else if (c == '"') quoted = true;
        else if (c == '[') bracketed = true;
        else if (c == '\\' || c == '_' || c == '*') ++i;
        else if (c == ';') return code.substr(0, i);
    }
    return code;
}

// Length of the run of the letter at pos, ignoring case: "Yyyy" gives 4. It is at least 1 when pos
// is inside the code.
std::size_t run_length(std::string_view code, std::size_t pos) {
    std::size_t end = pos;
    while (end < code.size() && lower(code[end]) == lower(code[pos])) ++end;
    return end - pos;
}

// [h], [mm], [ss]: elapsed time; any other bracket (colour, locale,
// numeral system) shows nothing.
std::optional<Piece> bracket_piece(std::string_view inside) {
    // The bracket must hold one letter repeated: "hh" gives ElapsedHours of width 2, while "Red"
    // or "$-409" fails the run test and the bracket is dropped.
    if (inside.empty() || run_length(inside, 0) != inside.size()) return std::nullopt;
    const int width = static_cast<int>(inside.size());
    switch (lower(inside[0])) {
        case 'h': return Piece{Kind::ElapsedHours, width};
        case 'm': return Piece{Kind::ElapsedMinutes, width};
        case 's': return Piece{Kind::ElapsedSeconds, width};
        default: return std::nullopt;
    }
}

void add_literal(std::vector<Piece>& pieces, std::string_view text) {
    if (!pieces.empty() && pieces.back().kind == Kind::Literal) pieces.back().text += text;
    else pieces.push_back({Kind::Literal, 0, std::string(text)});
}

// The last non-literal piece, so ".0" counts as a fraction only after seconds; "ss.00" gives a
// fraction, whereas "d.0" reaches the digit placeholder and is a number format.
const Piece* previous_field(const std::vector<Piece>& pieces) {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (it->kind != Kind::Literal) return &*it;
    return nullptr;
}

// The format's pieces, or nullopt when it is a number format (digit
// placeholders, scientific notation, General, text).
std::optional<std::vector<Piece>> date_pieces(std::string_view code) {
    std::vector<Piece> pieces;
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = lower(code[i]);
        const std::string_view rest = code.substr(i);
        if (c == '"') {
            const std::size_t end = code.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            add_literal(pieces, code.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= code.size()) return std::nullopt;
            const std::size_t length = utf8_length(code, i + 1);
            add_literal(pieces, code.substr(i + 1, length));
            i += 1 + length;
        } else if (c == '_' || c == '*') {
            // '_' and '*' take the next character as padding or repeat fill, and both are skipped,
            // so "_)" adds nothing.
            i += i + 1 < code.size() ? 1 + utf8_length(code, i + 1) : 1;
        } else if (c == '[') {
            const std::size_t end = code.find(']', i);
            if (end == std::string_view::npos) return std::nullopt;
            if (auto piece = bracket_piece(code.substr(i + 1, end - i - 1))) pieces.push_back(*piece);
            i = end + 1;
        } else if (starts_with_nocase(rest, "am/pm") || starts_with_nocase(rest, "a/p")) {
            // The pair is kept as written so am_pm_text can echo its case: "am/pm" shows "am" or
            // "pm".
            const std::size_t length = starts_with_nocase(rest, "am/pm") ? 5 : 3;
            pieces.push_back({Kind::AmPm, 0, std::string(rest.substr(0, length))});
            i += length;
        } else if (rest.starts_with("上午/下午")) {
            pieces.push_back({Kind::AmPm, 0, "上午/下午"});
            i += std::string_view("上午/下午").size();
        } else if (starts_with_nocase(rest, "general")) {
            return std::nullopt;
        } else if (c == 'e' && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
            return std::nullopt;
        } else if (c == '.' && i + 1 < code.size() && code[i + 1] == '0' && previous_field(pieces) &&
                   (previous_field(pieces)->kind == Kind::Second ||
                    previous_field(pieces)->kind == Kind::ElapsedSeconds)) {
            // ".000" gives 3 digits; ".0000" is consumed whole but shows at most 3.
            const std::size_t zeros = run_length(code, i + 1);
            pieces.push_back({Kind::Fraction, static_cast<int>(std::min<std::size_t>(zeros, 3))});
            i += 1 + zeros;
        } else if (c == '0' || c == '#' || c == '?' || c == '@' || c == '%') {
            return std::nullopt;
        } else if (std::string_view("ymdhse").find(c) != std::string_view::npos ||
                   starts_with_nocase(rest, "aaa")) {
            // "yyyy" gives Year 4 and "aaaa" gives ChineseWeekday 4; 'e' of any length is a
            // four-digit year.
            const std::size_t length = run_length(code, i);
            const int width = static_cast<int>(length);
            switch (c) {
                case 'y': pieces.push_back({Kind::Year, width}); break;
                case 'e': pieces.push_back({Kind::Year, 4}); break;
                case 'm': pieces.push_back({Kind::Month, width}); break;
                case 'd': pieces.push_back({Kind::Day, width}); break;
                case 'h': pieces.push_back({Kind::Hour, width}); break;
                case 's': pieces.push_back({Kind::Second, width}); break;
                default: pieces.push_back({Kind::ChineseWeekday, width}); break;
            }
            i += length;
        } else {
            const std::size_t length = utf8_length(code, i);
            add_literal(pieces, code.substr(i, length));
            i += length;
        }
    }
    // A code with no field, such as only quoted text or nothing at all, is not a date format.
    if (std::ranges::all_of(pieces, [](const Piece& p) { return p.kind == Kind::Literal; })) return std::nullopt;
    return pieces;
}

bool is_hour(Kind kind) { return kind == Kind::Hour || kind == Kind::ElapsedHours; }
bool is_second(Kind kind) { return kind == Kind::Second || kind == Kind::ElapsedSeconds; }

// "m" and "mm" are minutes right after an hour or right before a second.
void resolve_minutes(std::vector<Piece>& pieces) {
    // "h:mm" and "mm:ss" become minutes, while "yyyy/m/d" keeps its month and "mmm" is never a
    // minute. previous takes the changed kind, so in "h:mm:ss" the hour and the seconds both
    // agree.
    Kind previous = Kind::Literal;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (piece.kind == Kind::Literal) continue;
        if (piece.kind == Kind::Month && piece.width <= 2) {
            auto next = std::find_if(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces.end(),
                                     [](const Piece& p) { return p.kind != Kind::Literal; });
            if (is_hour(previous) || (next != pieces.end() && is_second(next->kind))) piece.kind = Kind::Minute;
        }
        previous = piece.kind;
    }
}

struct CivilDate {
    std::int64_t year;
    int month, day;
};

// Days since 1970-01-01 to the proleptic Gregorian date (Hinnant's algorithm).
CivilDate civil_from_days(std::int64_t days) {
    // The shift counts from 1 March of year 0, which makes February the last month of each counted
    // year. Day 0 gives era 4, day_of_era 135080, year_of_era 369, day_of_year 306 and mp 10,
    // hence 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t day_of_era = days - era * 146097;
    const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t mp = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {year_of_era + era * 400 + (month <= 2), month, day};
}

// The date Excel shows for a day count, with its 1900 leap-year error: day 0
// is "1900-01-00" and day 60 is 29 February 1900.
CivilDate excel_date(std::int64_t days, bool date1904) {
    // 1904: day 0 is 1970 minus 24107 days, 1904-01-01. 1900: day 1 gives -25567, 1900-01-01; day
    // 61 gives -25508, 1900-03-01. The offset grows by one after day 60 to absorb the extra 29
    // February.
    if (date1904) return civil_from_days(days - 24107);
    if (days == 0) return {1900, 1, 0};
    if (days == 60) return {1900, 2, 29};
    return civil_from_days(days - (days < 60 ? 25568 : 25569));
}

// 1900 day 1 gives (1 + 6) % 7 = 0, Sunday; 1904 day 0 gives 5, Friday.
int weekday(std::int64_t days, bool date1904) { return static_cast<int>((days + (date1904 ? 5 : 6)) % 7); }

// Leading zeros up to width, never truncating: (5, 2) gives "05" and (2024, 2) gives "2024".
std::string padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

struct Moment {
    std::int64_t days = 0;
    std::int64_t seconds = 0;  // of the day
    std::int64_t fraction = 0; // of the second, in units of 10^-digits
    std::int64_t total_seconds = 0;
    int digits = 0;
};

// Rounds once to the finest unit shown before splitting, so carries reach the day. 0.99999999 with
// no digits rounds to 86400 units: day 1, 00:00:00. 1.75 with one digit gives 1512000 units: day
// 1, 64800 seconds (18:00), fraction 0.
Moment moment_of(double serial, int digits) {
    std::int64_t scale = 1;
    for (int d = 0; d < digits; ++d) scale *= 10;
    const auto units = static_cast<std::int64_t>(std::llround(serial * static_cast<double>(kSecondsPerDay * scale)));
    Moment moment;
    moment.digits = digits;
    moment.days = units / (kSecondsPerDay * scale);
    moment.total_seconds = units / scale;
    moment.seconds = moment.total_seconds % kSecondsPerDay;
    moment.fraction = units % scale;
    return moment;
}

std::string am_pm_text(const std::string& written, bool afternoon) {
    // The halves are returned as written: "AM/PM" gives "PM" after noon and "a/p" gives "a" before
    // it.
    if (written == "上午/下午") return afternoon ? "下午" : "上午";
    const std::size_t slash = written.find('/');
    return afternoon ? written.substr(slash + 1) : written.substr(0, slash);
}

std::string piece_text(const Piece& piece, const Moment& moment, bool twelve_hour, bool date1904) {
    const CivilDate date = excel_date(moment.days, date1904);
    const std::int64_t hour = moment.seconds / 3600;
    switch (piece.kind) {
        case Kind::Literal: return piece.text;
        // Widths 1 and 2 show the year modulo 100, so 2024 shows "24"; any longer width shows four
        // digits.
        case Kind::Year: return piece.width <= 2 ? padded(date.year % 100, 2) : padded(date.year, 4);
        case Kind::Month:
            // Widths 1–2 give the number, 3 the abbreviation, 5 the initial, and 4 or 6 and up the
            // full name.
            if (piece.width <= 2) return padded(date.month, piece.width);
            if (piece.width == 5) return std::string(kMonthNames[date.month - 1].substr(0, 1));
            return std::string(kMonthNames[date.month - 1].substr(0, piece.width == 3 ? 3 : std::string_view::npos));
        case Kind::Day:
            // Widths 1–2 give the day of the month, 3 the abbreviated weekday, and 4 or more the
            // full weekday.
            if (piece.width <= 2) return padded(date.day, piece.width);
            return std::string(kDayNames[weekday(moment.days, date1904)].substr(0, piece.width == 3 ? 3 : std::string_view::npos));
        case Kind::ChineseWeekday:
            return (piece.width >= 4 ? "星期" : "") + std::string(kChineseDayNames[weekday(moment.days, date1904)]);
        // With any AmPm piece, hour 0 shows 12 and 13 shows 1; the padding never exceeds two
        // digits.
        case Kind::Hour: return padded(twelve_hour ? (hour % 12 == 0 ? 12 : hour % 12) : hour, std::min(piece.width, 2));
        case Kind::Minute: return padded(moment.seconds / 60 % 60, std::min(piece.width, 2));
        case Kind::Second: return padded(moment.seconds % 60, std::min(piece.width, 2));
        // Elapsed fields do not wrap at a day: serial 1.5 under "[h]" shows 36.
        case Kind::ElapsedHours: return padded(moment.total_seconds / 3600, piece.width);
        case Kind::ElapsedMinutes: return padded(moment.total_seconds / 60, piece.width);
        case Kind::ElapsedSeconds: return padded(moment.total_seconds, piece.width);
        // Every fraction uses moment.digits, the widest fraction in the code, so ".0" and ".00" in
        // one code both show two digits.
        case Kind::Fraction: return "." + padded(moment.fraction, moment.digits);
        case Kind::AmPm: return am_pm_text(piece.text, hour >= 12);
    }
    return {};
}

}  // namespace

// A linear search; an unlisted id gives an empty code, which date_pieces finds has no fields, so
// date_time_text returns nullopt.
std::string_view builtin_format_code(int id) {
    for (const auto& [builtin, code] : kBuiltinFormats)
        if (builtin == id) return code;
    return {};
}

std::optional<std::string> date_time_text(double serial, std::string_view format_code, bool date1904) {
    // A tag anywhere in the code replaces the whole code; if both tags appear, the later table
    // entry wins.
    for (const auto& [tag, code] : kSystemFormats)
        if (format_code.find(tag) != std::string_view::npos) format_code = code;
    auto pieces = date_pieces(first_section(format_code));
    if (!pieces || !std::isfinite(serial) || serial < 0 || serial >= kLastSerial1900 - (date1904 ? 1462 : 0))
        return std::nullopt;
    resolve_minutes(*pieces);
    int digits = 0;
    bool twelve_hour = false;
    for (const Piece& piece : *pieces) {
        if (piece.kind == Kind::Fraction) digits = std::max(digits, piece.width);
        // One AmPm piece switches every hour piece in the code to the 12-hour clock.
        twelve_hour = twelve_hour || piece.kind == Kind::AmPm;
    }
    const Moment moment = moment_of(serial, digits);
    std::string text;
    for (const Piece& piece : *pieces) text += piece_text(piece, moment, twelve_hour, date1904);
    return text;
}

}  // namespace velmora
