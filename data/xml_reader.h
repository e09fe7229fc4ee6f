#pragma once
// A forward-only reader of the XML inside a workbook. A sheet of a million
// rows is read tag by tag without a tree in memory; it keeps to what the
// workbook parts use (elements, attributes, text, CDATA, the five named
// entities and character references) and refuses a document type
// declaration, so no entity can expand. Names are compared without their
// namespace prefix: writers differ in the prefixes they choose.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class XmlReader {
public:
    enum class Token { Open, Close, Text, End };

    explicit XmlReader(std::string_view xml);

    // The next token; a self-closing tag gives Open and then Close.
    Token next();
    // The element's name without its prefix (Open and Close).
    std::string_view name() const { return name_; }
    // The value of the attribute of that name (prefix ignored), decoded;
    // empty when the tag has none.
    std::string attribute(std::string_view local_name) const;
    bool has_attribute(std::string_view local_name) const;
    // The decoded text of a Text token.
    std::string text() const;

private:
    void read_tag();
    void read_attributes();
    void skip_past(std::string_view end);

    std::string_view xml_;
    std::size_t pos_ = 0;
    std::string_view name_;
    std::string_view text_;
    bool cdata_ = false;
    bool close_pending_ = false;
    std::vector<std::pair<std::string_view, std::string_view>> attributes_;
};

// The code point written as UTF-8.
void append_utf8(std::string& out, unsigned long code);

// `raw` with its entities and character references replaced by UTF-8.
std::string decode_xml_text(std::string_view raw);

}  // namespace velmora
