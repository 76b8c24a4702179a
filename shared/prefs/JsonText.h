#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading and writing JSON text without exceptions, for files that users and
// other programs may have damaged. The JSON library's serialiser and
// comparisons recurse once per nesting level, so documents nested deeper than
// this are refused before they are parsed.
inline constexpr std::size_t kMaxJsonNesting = 512;

enum class JsonTextStatus {
    Parsed,
    // Parsed after every byte that was not valid UTF-8 became U+FFFD: the
    // document is usable, but the original bytes differ from what a save writes.
    RepairedUtf8,
    Unreadable,
    TooDeep,
    SyntaxError,
};

struct JsonText {
    JsonTextStatus status = JsonTextStatus::SyntaxError;
    nlohmann::json value;

    bool usable() const {
        return status == JsonTextStatus::Parsed || status == JsonTextStatus::RepairedUtf8;
    }
};

JsonText parseJsonText(std::string text);

// The whole file parsed as by parseJsonText; Unreadable when it cannot be read.
JsonText readJsonFile(const std::string& path);

// A file's text checked and repaired as parseJsonText does, for a reader that parses it
// more than once. Its status is Parsed or RepairedUtf8 when the text can be parsed.
struct JsonSource {
    JsonTextStatus status = JsonTextStatus::Unreadable;
    std::string text;
};
JsonSource readJsonSource(const std::string& path);
// The source parsed with the JSON library's callback, which may leave values out of the
// result as they are parsed (none: the whole document).
JsonText parseJsonSource(const JsonSource& source,
                         const nlohmann::json::parser_callback_t& callback);

// indent < 0 writes compact text. Strings that hold invalid UTF-8 are written
// with U+FFFD in place of the bad bytes instead of failing the whole document.
std::string dumpJsonText(const nlohmann::json& value, int indent);

// Appends dumpJsonText(value, 2) as it reads at that depth of a larger
// document written with indent 2: every line after the first indented by
// another 2 * depth blanks.
void appendJsonText(std::string& out, const nlohmann::json& value, std::size_t depth);

// The deepest nesting of arrays and objects, brackets inside strings skipped.
// Stops counting once the depth passes limit.
std::size_t jsonNestingDepth(std::string_view text, std::size_t limit);

// Where the value that starts at begin would end in valid JSON text: after the bracket that
// closes its array or object, the quote that closes its string, or the last byte of any
// other value (brackets inside strings skipped); the size when it does not end. Nothing is
// checked: only text the JSON library then parses between the two is known to be a value.
std::size_t jsonValueEnd(std::string_view text, std::size_t begin);

// Replaces every byte that does not belong to a well-formed UTF-8 sequence by
// U+FFFD; returns whether anything was replaced.
bool repairUtf8(std::string& text);
