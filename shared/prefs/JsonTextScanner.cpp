/*
 * Checks a JSON text whose top level is an object and notes the raw text of each top-level
 * member's value, so that values can later be built from those slices. The constructor runs the
 * whole check once, from checkDocument through checkValue, checkItems and the string, escape and
 * number checks, and all of them advance one shared cursor. Refused text leaves no members. build
 * and forEachElement hand slices to AcceptedTextBuilder, which checks nothing and so relies on
 * each slice having passed the scanner. numberValue serves both sides, so the checker and the
 * builder agree on which numbers are integers.
 */
#include "shared/prefs/JsonTextScanner.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "shared/prefs/JsonText.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // -1 marks a byte that is not a hex digit; readHex refuses it.
    return -1;
}

bool isHighSurrogate(unsigned code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool isLowSurrogate(unsigned code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

// A number token as the library reads it: an integer that fits 64 bits signed (with a
// minus) or unsigned (without), else a double. False when it is neither, as for a double
// out of range, which the library either refuses or reads differently from from_chars.
bool numberValue(std::string_view token, nlohmann::json* value) {
    const char* first = token.data();
    const char* last = first + token.size();
    // Only tokens without a fraction or exponent are tried as integers; one that overflows 64 bits
    // falls through to a double, so 18446744073709551616 becomes 1.8446744073709552e19.
    if (token.find_first_of(".eE") == std::string_view::npos) {
        if (token[0] == '-') {
            std::int64_t number = 0;
            if (std::from_chars(first, last, number).ec == std::errc()) {
                // A null value only asks whether the token is a number, as checkNumber does.
                if (value != nullptr) {
                    *value = number;
                }
                return true;
            }
        } else {
            std::uint64_t number = 0;
            if (std::from_chars(first, last, number).ec == std::errc()) {
                if (value != nullptr) {
                    *value = number;
                }
                return true;
            }
        }
    }
    double number = 0;
    // from_chars reports an out-of-range double such as 1e400 as an error, and the finiteness test
    // refuses anything else that does not come out finite.
    if (std::from_chars(first, last, number).ec != std::errc() || !std::isfinite(number)) {
        return false;
    }
    if (value != nullptr) {
        *value = number;
    }
    return true;
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Example: 0xE9 becomes the bytes C3 A9, the lead holding the top bits and the follower
        // the low six.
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

// Builds values of text that the scanner has accepted, so it checks nothing.
class AcceptedTextBuilder {
public:
    explicit AcceptedTextBuilder(std::string_view text) : text_(text) {}

    nlohmann::json value() {
        skipBlanks();
        // The first byte picks the kind; literals are skipped by their length without being read,
        // and anything else is taken as a number.
        switch (text_[at_]) {
            case '{':
                return object();
            case '[':
                return array();
            case '"':
                return string();
            case 't':
                at_ += 4;
                return true;
            case 'f':
                at_ += 5;
                return false;
            case 'n':
                at_ += 4;
                return nullptr;
            default:
                return number();
        }
    }

    // Calls each for every element of the array that starts here.
    void elements(const std::function<void(nlohmann::json&)>& each) {
        skipBlanks();
        // Steps over the opening bracket; after each element, text_[at_++] consumes either the
        // comma or the closing bracket.
        ++at_;
        skipBlanks();
        if (text_[at_] == ']') {
            ++at_;
            return;
        }
        for (;;) {
            nlohmann::json element = value();
            // each may move from the element, as array() does.
            each(element);
            skipBlanks();
            if (text_[at_++] == ']') {
                return;
            }
        }
    }

private:
    nlohmann::json object() {
        nlohmann::json result = nlohmann::json::object();
        // A reference to the map itself makes rbegin and emplace_hint available below.
        auto& members = result.get_ref<nlohmann::json::object_t&>();
        ++at_;
        skipBlanks();
        if (text_[at_] == '}') {
            ++at_;
            return result;
        }
        for (;;) {
            skipBlanks();
            std::string key = string();
            skipBlanks();
            ++at_;  // ':'
            // The library writes names in order: such a name goes at the end without a
            // search. A repeated name keeps its last value, as the library's parser does.
            if (members.empty() || members.rbegin()->first < key) {
                members.emplace_hint(members.end(), std::move(key), value());
            } else {
                members[std::move(key)] = value();
            }
            skipBlanks();
            if (text_[at_++] == '}') {
                return result;
            }
        }
    }

    nlohmann::json array() {
        nlohmann::json result = nlohmann::json::array();
        elements([&](nlohmann::json& element) { result.push_back(std::move(element)); });
        return result;
    }

    std::string string() {
        std::string result;
        ++at_;
        for (;;) {
            const std::size_t start = at_;
            // Plain bytes are copied in runs up to the next quote or backslash; accepted text
            // guarantees that one comes before the end.
            while (text_[at_] != '"' && text_[at_] != '\\') {
                ++at_;
            }
            result.append(text_, start, at_ - start);
            if (text_[at_] == '"') {
                ++at_;
                return result;
            }
            escape(result);
        }
    }

    void escape(std::string& out) {
        // Escapes other than the five control ones stand for the byte after the backslash: a
        // quote, backslash or slash.
        const char kind = text_[at_ + 1];
        at_ += 2;
        switch (kind) {
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                out += kind;
                return;
        }
        unsigned code = hex();
        if (isHighSurrogate(code)) {
            at_ += 2;
            code = 0x10000 + ((code - 0xD800) << 10) + (hex() - 0xDC00);
        }
        appendUtf8(out, code);
    }

    unsigned hex() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            code = code * 16 + static_cast<unsigned>(hexValue(text_[at_++]));
        }
        return code;
    }

    nlohmann::json number() {
        const std::size_t start = at_;
        // Takes every byte that can occur in a number; numberValue then gives the value that the
        // check confirmed.
        while (at_ < text_.size() &&
               (isDigit(text_[at_]) || text_[at_] == '-' || text_[at_] == '+' ||
                text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
        }
        nlohmann::json result;
        numberValue(text_.substr(start, at_ - start), &result);
        return result;
    }

    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_])) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

JsonTextScanner::JsonTextScanner(std::string_view text) : text_(text) {
    // Members noted before a failure are dropped, so a refused text leaves no members.
    accepted_ = checkDocument();
    if (!accepted_) {
        members_.clear();
    }
}

nlohmann::json JsonTextScanner::build(std::string_view value) {
    return AcceptedTextBuilder(value).value();
}

void JsonTextScanner::forEachElement(std::string_view array,
                                     const std::function<void(nlohmann::json&)>& each) {
    AcceptedTextBuilder(array).elements(each);
}

bool JsonTextScanner::checkDocument() {
    // The top object is checked at depth 1, the level jsonNestingDepth also gives it.
    skipBlanks();
    // Only an object: the library judges anything else.
    if (at_ >= text_.size() || text_[at_] != '{' || !checkObject(1, true)) {
        return false;
    }
    skipBlanks();
    // Only blanks may follow the closing brace.
    return at_ == text_.size();
}

bool JsonTextScanner::checkValue(std::size_t depth) {
    if (at_ >= text_.size()) {
        return false;
    }
    switch (text_[at_]) {
        case '{':
            // A container is allowed at depth kMaxJsonNesting at most, the same limit
            // prepareJsonSource applies, so nothing accepted here nests deeper than the library
            // may recurse.
            return depth <= kMaxJsonNesting && checkObject(depth, false);
        case '[':
            return depth <= kMaxJsonNesting && checkArray(depth);
        case '"':
            return checkString();
        case 't':
            return checkLiteral("true");
        case 'f':
            return checkLiteral("false");
        case 'n':
            return checkLiteral("null");
        default:
            return checkNumber();
    }
}

template <typename CheckItem>
bool JsonTextScanner::checkItems(char close, const CheckItem& checkItem) {
    // Called with the cursor on the opening bracket. After each item comes either the close or a
    // comma; a comma followed by the close fails checkItem, so trailing commas are refused, and
    // two items with no separator fail take(',').
    ++at_;
    skipBlanks();
    if (take(close)) {
        return true;
    }
    for (;;) {
        skipBlanks();
        if (!checkItem()) {
            return false;
        }
        skipBlanks();
        if (take(close)) {
            return true;
        }
        if (!take(',')) {
            return false;
        }
    }
}

bool JsonTextScanner::checkObject(std::size_t depth, bool topLevel) {
    return checkItems('}', [&] {
        const std::size_t keyStart = at_;
        if (at_ >= text_.size() || text_[at_] != '"' || !checkString()) {
            return false;
        }
        // The key's slice includes its quotes and escapes; build decodes it into the name.
        const std::string_view key = text_.substr(keyStart, at_ - keyStart);
        skipBlanks();
        if (!take(':')) {
            return false;
        }
        skipBlanks();
        const std::size_t valueStart = at_;
        if (!checkValue(depth + 1)) {
            return false;
        }
        // Only top-level members are noted, in text order, each occurrence of a repeated name
        // separately, each with its value's slice from first to last byte.
        if (topLevel) {
            members_.push_back(
                {build(key).get<std::string>(), text_.substr(valueStart, at_ - valueStart)});
        }
        return true;
    });
}

bool JsonTextScanner::checkArray(std::size_t depth) {
    return checkItems(']', [&] { return checkValue(depth + 1); });
}

bool JsonTextScanner::checkString() {
    ++at_;
    while (at_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c == '\\') {
            if (!checkEscape()) {
                return false;
            }
        } else if (c < 0x20) {
            // The library refuses control characters inside strings.
            return false;
        } else if (c < 0x80) {
            ++at_;
        } else {
            // A zero length means the bytes at the cursor form no acceptable sequence, and the
            // string is refused.
            const std::size_t length = utf8SequenceLength(text_, at_);
            if (length == 0) {
                return false;
            }
            at_ += length;
        }
    }
    // Reaching the end means the closing quote is missing.
    return false;
}

bool JsonTextScanner::checkEscape() {
    // The kind byte after the backslash must exist.
    if (at_ + 1 >= text_.size()) {
        return false;
    }
    const char kind = text_[at_ + 1];
    at_ += 2;
    if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) {
        return true;
    }
    unsigned code = 0;
    // A low surrogate may not stand alone or come first; readHex fails when fewer than four bytes
    // remain or one of them is not a hex digit.
    if (kind != 'u' || !readHex(code) || isLowSurrogate(code)) {
        return false;
    }
    if (!isHighSurrogate(code)) {
        return true;
    }
    // A high surrogate must be followed by an escaped low one.
    unsigned low = 0;
    if (at_ + 1 >= text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') {
        return false;
    }
    at_ += 2;
    return readHex(low) && isLowSurrogate(low);
}

bool JsonTextScanner::readHex(unsigned& code) {
    if (at_ + 4 > text_.size()) {
        return false;
    }
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(text_[at_++]);
        if (digit < 0) {
            return false;
        }
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

bool JsonTextScanner::checkNumber() {
    const std::size_t start = at_;
    take('-');
    // After a leading zero no more integer digits are read: for 01 the number ends after the 0,
    // and the caller then refuses the 1 where it expects a comma or a closing bracket.
    if (take('0')) {
        // No leading zeros.
    } else if (at_ < text_.size() && isDigit(text_[at_])) {
        while (at_ < text_.size() && isDigit(text_[at_])) {
            ++at_;
        }
    } else {
        return false;
    }
    const auto digits = [&] {
        const std::size_t first = at_;
        while (at_ < text_.size() && isDigit(text_[at_])) {
            ++at_;
        }
        return at_ > first;
    };
    // A dot needs at least one digit after it, so 1. is refused; an exponent likewise needs digits
    // after its optional sign.
    if (take('.') && !digits()) {
        return false;
    }
    if (take('e') || take('E')) {
        if (!take('+')) {
            take('-');
        }
        if (!digits()) {
            return false;
        }
    }
    // The grammar alone allows tokens that numberValue refuses, such as 1e400; numberValue decides
    // those.
    return numberValue(text_.substr(start, at_ - start), nullptr);
}

bool JsonTextScanner::checkLiteral(std::string_view literal) {
    // substr clamps at the end, so a literal cut short compares unequal instead of being read past
    // the text.
    if (text_.substr(at_, literal.size()) != literal) {
        return false;
    }
    at_ += literal.size();
    return true;
}

void JsonTextScanner::skipBlanks() {
    while (at_ < text_.size() && isBlank(text_[at_])) {
        ++at_;
    }
}

bool JsonTextScanner::take(char expected) {
    if (at_ < text_.size() && text_[at_] == expected) {
        ++at_;
        return true;
    }
    return false;
}
