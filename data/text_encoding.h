#pragma once
// The encodings data files come in on Chinese systems: UTF-8, with or
// without a byte-order mark, and GB18030 (which contains GBK and GB2312),
// what spreadsheet programs write for "CSV" under a Chinese Windows.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

enum class TextEncoding { Utf8, Utf8WithBom, Gb18030 };

// "UTF-8", "UTF-8（带BOM）", "GB18030": the name the status bar shows.
std::string_view encoding_name(TextEncoding encoding);

struct DecodedText {
    std::string utf8;  // without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
    // The byte where the reading that got furthest stopped, when the bytes
    // are neither UTF-8 nor GB18030; npos when they decoded.
    std::size_t bad_offset = std::string_view::npos;
    bool ok() const { return bad_offset == std::string_view::npos; }
};

// Valid UTF-8 is taken as it is (pure ASCII included); anything else is read
// as GB18030, through the C library's iconv.
DecodedText decode_text(std::string_view bytes);

// Offset of the first byte that does not start a valid UTF-8 sequence
// (overlong forms, surrogates and code points above U+10FFFF included), or
// npos.
std::size_t first_invalid_utf8(std::string_view bytes);

}  // namespace velmora
