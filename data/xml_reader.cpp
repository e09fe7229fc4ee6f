/*
 * Turns workbook XML into a stream of tokens without building a tree. next() moves pos_ through
 * xml_: it skips declarations and comments, returns Text for a run between tags or a CDATA body,
 * and returns Open or Close for a tag after read_tag and read_attributes store its name and raw
 * attribute values. The name, attributes and text are views into the caller's buffer, so that
 * buffer must outlive the reader, and each call to next() replaces them. Entities are decoded only
 * when attribute() or text() is asked.
 */
#include "data/xml_reader.h"

#include <charconv>

namespace velmora {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view local_part(std::string_view name) {
    // rfind keeps only what follows the last colon, so "x:y:row" gives "row"; a name without a
    // colon is kept whole.
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// Picks 1 to 4 bytes by the size of the code point. For example, 0x7B gives the single byte '{',
// and 0x20AC gives E2 82 AC.
void append_utf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

namespace {

// "#123" or "#x7B" (what follows '&' up to ';').
unsigned long character_reference(std::string_view body) {
    // body[0] is the '#'. "#x" with no digits leaves digits empty and is refused, as are zero,
    // surrogates, values above 0x10FFFF and values that overflow from_chars.
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    unsigned long code = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || code == 0 ||
        code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw XmlError("bad character reference");
    return code;
}

void append_entity(std::string& out, std::string_view body) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    // Only the five names match, exactly and case-sensitively.
    if (body.starts_with('#')) return append_utf8(out, character_reference(body));
    for (const auto& [entity, c] : kNamed)
        if (body == entity) {
            out += c;
            return;
        }
    throw XmlError("unknown entity");
}

}  // namespace

std::string decode_xml_text(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t pos = 0;
    while (pos < raw.size()) {
        const std::size_t amp = raw.find('&', pos);
        // When no '&' is left, amp - pos wraps around and substr clamps it, so the rest of raw is
        // appended before the loop breaks.
        out.append(raw.substr(pos, amp - pos));
        if (amp == std::string_view::npos) break;
        const std::size_t semicolon = raw.find(';', amp);
        // A body longer than 11 bytes is refused, so a stray '&' cannot swallow text up to a
        // distant ';'.
        if (semicolon == std::string_view::npos || semicolon - amp > 12) throw XmlError("bad entity");
        append_entity(out, raw.substr(amp + 1, semicolon - amp - 1));
        pos = semicolon + 1;
    }
    return out;
}

XmlReader::XmlReader(std::string_view xml) : xml_(xml) {
    // No XML holds a NUL byte; text cut at one would read differently in
    // every program that takes it.
    if (xml_.find('\0') != std::string_view::npos) throw XmlError("NUL byte");
    // Skips a UTF-8 byte order mark.
    if (xml_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

XmlReader::Token XmlReader::next() {
    // Set by a self-closing tag, so Close follows its Open with the same name_.
    if (close_pending_) {
        close_pending_ = false;
        return Token::Close;
    }
    for (;;) {
        if (pos_ >= xml_.size()) return Token::End;
        if (xml_[pos_] != '<') {
            // find gives npos when no tag follows; min then makes the text run to the end of the
            // input.
            const std::size_t end = std::min(xml_.find('<', pos_), xml_.size());
            text_ = xml_.substr(pos_, end - pos_);
            cdata_ = false;
            pos_ = end;
            return Token::Text;
        }
        const std::string_view rest = xml_.substr(pos_);
        // Declarations and comments produce no token, and the loop goes on to what follows them.
        if (rest.starts_with("<?")) {
            skip_past("?>");
        } else if (rest.starts_with("<!--")) {
            skip_past("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            // 9 is the length of "<![CDATA["; cdata_ tells text() to return the body undecoded.
            pos_ += 9;
            const std::size_t end = xml_.find("]]>", pos_);
            if (end == std::string_view::npos) throw XmlError("unclosed CDATA");
            text_ = xml_.substr(pos_, end - pos_);
            cdata_ = true;
            pos_ = end + 3;
            return Token::Text;
        } else if (rest.starts_with("<!")) {
            // A document type could declare entities that expand without end.
            throw XmlError("document type declaration");
        } else {
            // Decided before read_tag, which moves pos_ past the "</".
            const bool closing = rest.starts_with("</");
            read_tag();
            return closing ? Token::Close : Token::Open;
        }
    }
}

void XmlReader::skip_past(std::string_view end) {
    const std::size_t found = xml_.find(end, pos_);
    if (found == std::string_view::npos) throw XmlError("unclosed markup");
    pos_ = found + end.size();
}

void XmlReader::read_tag() {
    const bool closing = xml_.substr(pos_).starts_with("</");
    pos_ += closing ? 2 : 1;
    const std::size_t start = pos_;
    while (pos_ < xml_.size() && !is_space(xml_[pos_]) && xml_[pos_] != '>' && xml_[pos_] != '/') ++pos_;
    if (pos_ == start || pos_ >= xml_.size()) throw XmlError("bad tag");
    name_ = local_part(xml_.substr(start, pos_ - start));
    attributes_.clear();
    // A closing tag may hold only whitespace before '>', so any attribute in it is refused.
    if (closing) {
        while (pos_ < xml_.size() && is_space(xml_[pos_])) ++pos_;
        if (pos_ >= xml_.size() || xml_[pos_] != '>') throw XmlError("bad closing tag");
        ++pos_;
        return;
    }
    read_attributes();
}

void XmlReader::read_attributes() {
    for (;;) {
        while (pos_ < xml_.size() && is_space(xml_[pos_])) ++pos_;
        if (pos_ >= xml_.size()) throw XmlError("unclosed tag");
        if (xml_[pos_] == '>') {
            ++pos_;
            return;
        }
        // Sets close_pending_ so that the next call returns Close.
        if (xml_.substr(pos_).starts_with("/>")) {
            pos_ += 2;
            close_pending_ = true;
            return;
        }
        // The name is everything before the next '=', with trailing spaces trimmed. The value is
        // stored raw between its quotes, so a '>' inside the quotes does not end the tag.
        const std::size_t equals = xml_.find('=', pos_);
        if (equals == std::string_view::npos) throw XmlError("bad attribute");
        std::string_view attribute = xml_.substr(pos_, equals - pos_);
        while (!attribute.empty() && is_space(attribute.back())) attribute.remove_suffix(1);
        pos_ = equals + 1;
        while (pos_ < xml_.size() && is_space(xml_[pos_])) ++pos_;
        if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\'')) throw XmlError("unquoted attribute");
        const char quote = xml_[pos_++];
        const std::size_t end = xml_.find(quote, pos_);
        if (end == std::string_view::npos || attribute.empty()) throw XmlError("bad attribute");
        attributes_.emplace_back(local_part(attribute), xml_.substr(pos_, end - pos_));
        pos_ = end + 1;
    }
}

// When a name occurs twice, the first occurrence wins here and in attribute().
bool XmlReader::has_attribute(std::string_view local_name) const {
    for (const auto& [name, value] : attributes_)
        if (name == local_name) return true;
    return false;
}

// An absent attribute and an empty one both give ""; has_attribute tells the two apart.
std::string XmlReader::attribute(std::string_view local_name) const {
    for (const auto& [name, value] : attributes_)
        if (name == local_name) return decode_xml_text(value);
    return {};
}

std::string XmlReader::text() const { return cdata_ ? std::string(text_) : decode_xml_text(text_); }

}  // namespace velmora
