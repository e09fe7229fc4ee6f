#pragma once
// Small text helpers for reading kf.ini values.
#include <optional>
#include <string_view>

namespace velmora {

std::string_view trim(std::string_view text);
// ASCII letters compare without regard to case; INI names are ASCII.
bool iequals(std::string_view a, std::string_view b);
// A whole number written in decimal, blanks around it allowed.
std::optional<long long> parse_integer(std::string_view text);
bool is_valid_utf8(std::string_view text);

}  // namespace velmora
