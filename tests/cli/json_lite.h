/*
 * Parses JSON text into a tree of Value nodes with a recursive-descent Parser. parse_value looks
 * at the next non-blank character to choose the object, array, string, literal or number branch,
 * and every branch advances one shared position over the input view. Objects and arrays are held
 * through shared_ptr so a Value can contain its own container types, and copying a Value shares
 * those containers instead of duplicating them. Value's accessors read one alternative and throw
 * std::bad_variant_access from std::get when the node holds another.
 */
#pragma once
// Just enough JSON for the reference case files: objects, arrays, strings,
// numbers, true/false/null. A malformed line throws, so a damaged reference
// file fails the test that reads it instead of dropping cases.
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::json {

// Declared ahead because Array and Object must name Value before it is complete.
struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

// Exactly one alternative is set; every number is stored as double, so integers come back as
// doubles too.
struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        data;

    bool is_null() const { return std::holds_alternative<std::nullptr_t>(data); }
    double number() const { return std::get<double>(data); }
    const std::string& string() const { return std::get<std::string>(data); }
    const Array& array() const { return *std::get<std::shared_ptr<Array>>(data); }
    const Object& object() const { return *std::get<std::shared_ptr<Object>>(data); }
    bool is_string() const { return std::holds_alternative<std::string>(data); }
    // A member of an object, or null when absent.
    const Value* find(std::string_view key) const {
        // Lookup takes a string_view directly because Object's std::less<> comparator is
        // transparent; calling find on a non-object throws from object().
        const auto& members = object();
        auto it = members.find(key);
        return it == members.end() ? nullptr : &it->second;
    }
};

// Holds a view of the text, not a copy, so the text must outlive the Parser; pos_ is its only
// state and only ever moves forward.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Requires that nothing but whitespace follows the one value, so a second value or stray text
    // fails.
    Value parse() {
        Value value = parse_value();
        skip_space();
        if (pos_ != text_.size()) fail("trailing characters");
        return value;
    }

private:
    // Messages give the byte offset where parsing stopped.
    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(std::string("JSON: ") + what + " at " + std::to_string(pos_));
    }
    void skip_space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    // Skips whitespace before matching, so separators may have blanks around them; the blanks stay
    // consumed even when it returns false.
    bool take(char c) {
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail("unexpected character");
    }
    // Unlike take, does not skip whitespace; parse_value has already done so before calling it.
    bool take_word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Anything that does not start with a brace, bracket or quote and is not a literal goes to
    // strtod, which decides whether it is a number.
    Value parse_value() {
        skip_space();
        if (pos_ >= text_.size()) fail("unexpected end");
        const char c = text_[pos_];
        if (c == '{') return parse_object();
        if (c == '[') return parse_array();
        if (c == '"') return Value{parse_string()};
        if (take_word("null")) return Value{nullptr};
        if (take_word("true")) return Value{true};
        if (take_word("false")) return Value{false};
        return Value{parse_number()};
    }

    // Assigning through operator[] means a repeated key keeps its last value. A comma before the
    // closing brace makes parse_string fail with string expected.
    Value parse_object() {
        expect('{');
        auto members = std::make_shared<Object>();
        if (!take('}')) {
            do {
                skip_space();
                std::string key = parse_string();
                expect(':');
                (*members)[key] = parse_value();
            } while (take(','));
            expect('}');
        }
        return Value{members};
    }

    // A trailing comma before ] sends the ] to parse_number, which fails with not a value.
    Value parse_array() {
        expect('[');
        auto items = std::make_shared<Array>();
        if (!take(']')) {
            do items->push_back(parse_value());
            while (take(','));
            expect(']');
        }
        return Value{items};
    }

    // Copies at most 64 characters because strtod needs a terminated string and the view has none;
    // pos_ advances by exactly the characters strtod consumed.
    double parse_number() {
        const std::string rest(text_.substr(pos_, 64));
        char* end = nullptr;
        const double value = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) fail("not a value");
        pos_ += static_cast<std::size_t>(end - rest.c_str());
        return value;
    }

    // Encodes a code point in one to four bytes chosen by its range; for example 0xE9 becomes 0xC3
    // 0xA9.
    static void append_utf8(std::string& out, unsigned code) {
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

    // Converts four characters as hex; text that std::stoul cannot read at all throws
    // std::invalid_argument rather than the parser's runtime_error.
    unsigned parse_hex4() {
        if (pos_ + 4 > text_.size()) fail("short \\u escape");
        const unsigned code = static_cast<unsigned>(
            std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16));
        pos_ += 4;
        return code;
    }

    // Escapes other than n, t, r, b, f and u keep the escaped character itself, which covers the
    // escaped quote, backslash and slash.
    std::string parse_string() {
        if (pos_ >= text_.size() || text_[pos_] != '"') fail("string expected");
        ++pos_;
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) fail("unfinished escape");
            c = text_[pos_++];
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    unsigned code = parse_hex4();
                    if (code >= 0xD800 && code < 0xDC00 && take_word("\\u"))
                        code = 0x10000 + ((code - 0xD800) << 10) + (parse_hex4() - 0xDC00);
                    append_utf8(out, code);
                    break;
                }
                default: out += c;
            }
        }
        // Running out of text before the closing quote fails; otherwise the quote is consumed.
        if (pos_ >= text_.size()) fail("unclosed string");
        ++pos_;
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The Parser exists only for this call, so the text need only outlive the call.
inline Value parse(std::string_view text) { return Parser(text).parse(); }

}  // namespace velmora::json
