/*
 * Text helpers the settings reader relies on: trimming blanks, comparing with ASCII case folding,
 * strict decimal parsing and a check of UTF-8 byte structure.
 */
#include "settings/text.h"

#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view blanks = " \t\r\n";

// Only ASCII A to Z fold, without locale, so the bytes of UTF-8 names compare exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the UTF-8 sequence a lead byte starts, 0 for a bad lead byte.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they count as bad leads.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::optional<long long> parse_integer(std::string_view text) {
    text = trim(text);
    // from_chars takes no '+', so one is dropped; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc", "" and values past long long all fail.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const int length = sequence_length(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text fails, such as a lone 0xE4 as the last byte.
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace velmora
