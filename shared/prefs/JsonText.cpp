/*
 * Prepares JSON text from files or strings and parses it with the JSON library without exceptions.
 * prepareJsonSource first refuses text nested deeper than kMaxJsonNesting, using a bracket count
 * that skips strings. It then replaces bytes that are not well-formed UTF-8, and parseJsonSource
 * parses a source only when its status is usable; readJsonFile and parseJsonText chain these
 * steps. jsonValueEnd and jsonNestingDepth share stringEnd to step over strings without parsing
 * them. The dump helpers write invalid UTF-8 in strings as replacement characters instead of
 * failing.
 */
#include "shared/prefs/JsonText.h"

#include "shared/prefs/FileUtils.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// What repairUtf8 appends for each byte that is outside a well-formed sequence.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// False past the end, so a sequence cut off by the end of the text counts as ill-formed instead of
// being read beyond it.
bool inRange(std::string_view text, std::size_t index, unsigned char low, unsigned char high) {
    if (index >= text.size()) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(text[index]);
    return byte >= low && byte <= high;
}

// Length of the well-formed sequence that starts at index, 0 when there is
// none (the table of well-formed byte sequences of the Unicode standard).
std::size_t wellFormedLength(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        return 1;
    }
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    std::size_t length = 0;
    // Leads 0xC0 and 0xC1 fall to the last branch because they could only start overlong two-byte
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges rule out overlong forms after 0xE0 and surrogate code
        // points after 0xED; for four bytes they rule out overlong forms after 0xF0 and code
        // points past U+10FFFF after 0xF4.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!inRange(text, index + 1, secondLow, secondHigh)) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!inRange(text, index + k, 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

// Whether the eight bytes at index are all ASCII; JSON text is mostly.
bool asciiWord(std::string_view text, std::size_t index) {
    std::uint64_t word = 0;
    // memcpy reads the eight bytes with no alignment requirement; the caller must make sure all
    // eight lie inside the text.
    std::memcpy(&word, text.data() + index, sizeof word);
    // Each mask byte tests one byte's high bit, which only non-ASCII bytes set.
    return (word & 0x8080808080808080ULL) == 0;
}

std::size_t firstInvalidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        // The word shortcut applies only while a whole word remains; the tail, and any word with a
        // non-ASCII byte, go through wellFormedLength one sequence at a time.
        if (index + 8 <= text.size() && asciiWord(text, index)) {
            index += 8;
            continue;
        }
        const std::size_t length = wellFormedLength(text, index);
        if (length == 0) {
            return index;
        }
        index += length;
    }
    return text.size();
}

}  // namespace

bool repairUtf8(std::string& text) {
    std::size_t index = firstInvalidUtf8(text);
    if (index == text.size()) {
        return false;
    }
    // Only damaged text pays for the copy.
    std::string repaired(text, 0, index);
    while (index < text.size()) {
        const std::size_t length = wellFormedLength(text, index);
        // Each bad byte gets its own replacement and the scan resumes at the next byte: the bytes
        // E2 82 41 give two replacements and then 41 as it is, since E2 82 lacks its third byte
        // and 82 cannot lead.
        if (length == 0) {
            repaired += kReplacementCharacter;
            ++index;
        } else {
            repaired.append(text, index, length);
            index += length;
        }
    }
    text = std::move(repaired);
    return true;
}

namespace {

// The index of the quote that ends the string whose text starts at index (the size when
// none): the first quote after an even run of backslashes, each pair one escaped backslash.
std::size_t stringEnd(std::string_view text, std::size_t index) {
    for (;;) {
        const void* quote = std::memchr(text.data() + index, '"', text.size() - index);
        if (quote == nullptr) {
            return text.size();
        }
        const std::size_t end = static_cast<const char*>(quote) - text.data();
        std::size_t backslashes = 0;
        // The count stops at index, so backslashes before the string's text are never counted.
        while (end - backslashes > index && text[end - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return end;
        }
        index = end + 1;
    }
}

}  // namespace

std::size_t jsonNestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    // Once deepest passes limit the loop stops, so a deeper text yields limit + 1 and the rest of
    // it is not scanned.
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (c == '"') {
            // The loop's ++i then steps past the closing quote; an unterminated string ends the
            // scan.
            i = stringEnd(text, i + 1);
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test keeps a stray closing bracket from wrapping the unsigned count.
            --depth;
        }
    }
    return deepest;
}

std::size_t jsonValueEnd(std::string_view text, std::size_t begin) {
    if (begin >= text.size()) {
        return text.size();
    }
    if (text[begin] == '"') {
        // For an unterminated string stringEnd gives the size, and the + 1 is cut back to the
        // size.
        return std::min(stringEnd(text, begin + 1) + 1, text.size());
    }
    if (text[begin] != '[' && text[begin] != '{') {
        // The library takes a zero byte for the end of its input.
        const std::size_t end = text.find_first_of(std::string_view(" \t\n\r,]}\0", 8), begin);
        return end == std::string_view::npos ? text.size() : end;
    }
    std::size_t depth = 0;
    // Depth counts from the bracket at begin, so the bracket that brings it back to zero closes
    // the value: for [1,{"a":"]"}] the result is just past the last bracket, because the bracket
    // inside the string is skipped.
    for (std::size_t i = begin; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i + 1);
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

namespace {

JsonSource prepareJsonSource(std::string text) {
    JsonSource source{JsonTextStatus::Parsed, std::move(text)};
    // Depth is checked before the UTF-8 repair, and a too-deep text is cleared so that no caller
    // parses it.
    if (jsonNestingDepth(source.text, kMaxJsonNesting) > kMaxJsonNesting) {
        source.status = JsonTextStatus::TooDeep;
        source.text.clear();
    } else if (repairUtf8(source.text)) {
        source.status = JsonTextStatus::RepairedUtf8;
    }
    return source;
}

}  // namespace

JsonText parseJsonSource(const JsonSource& source,
                         const nlohmann::json::parser_callback_t& callback) {
    // An unusable source keeps its status and a null value.
    JsonText result{source.status, nullptr};
    if (!result.usable()) {
        return result;
    }
    // With exceptions off, a syntax error yields a discarded value; it is replaced by null so
    // callers never see that marker.
    result.value = nlohmann::json::parse(source.text, callback, false);
    if (result.value.is_discarded()) {
        result.status = JsonTextStatus::SyntaxError;
        result.value = nullptr;
    }
    return result;
}

JsonText parseJsonText(std::string text) {
    return parseJsonSource(prepareJsonSource(std::move(text)), nullptr);
}

JsonSource readJsonSource(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) {
        // A default source carries the Unreadable status.
        return {};
    }
    return prepareJsonSource(std::move(text));
}

JsonText readJsonFile(const std::string& path) {
    return parseJsonSource(readJsonSource(path), nullptr);
}

std::string dumpJsonText(const nlohmann::json& value, int indent) {
    // Non-ASCII characters are written as they are, not escaped.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendJsonText(std::string& out, const nlohmann::json& value, std::size_t depth) {
    // Strings hold their line breaks escaped, so every raw one starts a line.
    const std::string text = dumpJsonText(value, 2);
    // Example: {"a":1} dumps as three lines; at depth 1 lineStart is a line break and two blanks,
    // so the member gets four blanks and the closing brace two, while the first line is left for
    // the caller to place.
    const std::string lineStart = "\n" + std::string(2 * depth, ' ');
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        out.append(text, start, end - start);
        out += lineStart;
    }
    out.append(text, start, std::string::npos);
}
