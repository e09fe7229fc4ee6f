// UTF-8 is checked against the well-formed byte sequences of the Unicode
// Standard (table 3-7); GB18030-2005 is decoded by glibc's iconv, since the
// standard library has no converter and the mapping tables are large.
#include "data/text_encoding.h"

#include <iconv.h>

#include <algorithm>

namespace velmora {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// GB18030 to UTF-8 into `out`; the offset of the first byte iconv cannot
// read, or npos.
std::size_t gb18030_to_utf8(std::string_view bytes, std::string& out) {
    const iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1)) return 0;
    // Two GB18030 bytes become at most three UTF-8 bytes, four at most four.
    out.resize(bytes.size() + bytes.size() / 2 + 4);
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    char* to = out.data();
    std::size_t to_left = out.size();
    std::size_t stopped = std::string_view::npos;
    if (iconv(converter, &in, &in_left, &to, &to_left) == static_cast<std::size_t>(-1))
        stopped = static_cast<std::size_t>(in - bytes.data());
    iconv_close(converter);
    out.resize(out.size() - to_left);
    return stopped;
}

}  // namespace

std::string_view encoding_name(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Utf8WithBom: return "UTF-8（带BOM）";
        case TextEncoding::Gb18030: return "GB18030";
    }
    return {};
}

std::size_t first_invalid_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8_sequence_length(bytes, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

DecodedText decode_text(std::string_view bytes) {
    DecodedText decoded;
    // A byte-order mark says UTF-8; what follows it must be.
    if (bytes.starts_with(kBom)) {
        decoded.encoding = TextEncoding::Utf8WithBom;
        const std::string_view body = bytes.substr(kBom.size());
        const std::size_t stop = first_invalid_utf8(body);
        if (stop == std::string_view::npos)
            decoded.utf8 = body;
        else
            decoded.bad_offset = kBom.size() + stop;
        return decoded;
    }
    const std::size_t utf8_stop = first_invalid_utf8(bytes);
    if (utf8_stop == std::string_view::npos) {
        decoded.utf8 = bytes;
        return decoded;
    }
    decoded.encoding = TextEncoding::Gb18030;
    const std::size_t gb_stop = gb18030_to_utf8(bytes, decoded.utf8);
    if (gb_stop != std::string_view::npos)
        decoded.bad_offset = std::max(utf8_stop, gb_stop);
    else if (decoded.utf8.starts_with(kBom))  // GB18030's own mark, 84 31 95 33
        decoded.utf8.erase(0, kBom.size());
    return decoded;
}

}  // namespace velmora
