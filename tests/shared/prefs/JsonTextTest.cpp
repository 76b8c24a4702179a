/*
 * Checks the JSON text helpers through tables of inputs and expected results. It covers a
 * bracket-depth scan that looks past quoted strings, and a parser that reports TooDeep,
 * SyntaxError or RepairedUtf8 instead of throwing. It also covers UTF-8 repair that swaps each bad
 * byte for one replacement sequence, dumping that repairs text rather than throwing, appending an
 * element's text at an indent, and reading paths that cannot be read as files.
 */
#include "shared/prefs/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only brackets outside strings count. A closer with no open level is passed over, so "]]]]["
// leaves one level, from its last opener. An unterminated string such as "abc hides everything
// after its quote.
TEST(JsonTextTest, NestingDepthIgnoresBracketsInStrings) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"1", 0},
        {"[[{}]]", 3},
        {R"({"a":"[[[[","b":["\"]]"]})", 2},
        {R"(["\\", [1]])", 2},
        {"]]]][", 1},
        // Runs of backslashes before a quote: an odd run escapes it, an even one does not.
        {R"(["\\\"[[", [1]])", 2},
        {R"(["\\\\", [[1]]])", 3},
        {R"(["\\\\\"]", [1]])", 2},
        {R"("abc)", 0},
    };
    // The text is streamed after a failed expectation, so a failing case names itself.
    for (const auto& [text, depth] : cases) {
        EXPECT_EQ(jsonNestingDepth(text, 100), depth) << text;
    }
}

// kMaxJsonNesting is the exact limit: that many nested arrays parse, one more level is refused.
// 100000 openers are refused as TooDeep rather than read as a syntax error.
TEST(JsonTextTest, DeepDocumentsAreRefusedAndShallowOnesParse) {
    EXPECT_EQ(parseJsonText(std::string(100000, '[')).status, JsonTextStatus::TooDeep);
    const std::string deepest =
        std::string(kMaxJsonNesting, '[') + std::string(kMaxJsonNesting, ']');
    EXPECT_EQ(parseJsonText(deepest).status, JsonTextStatus::Parsed);
    EXPECT_EQ(parseJsonText("[" + deepest + "]").status, JsonTextStatus::TooDeep);
    EXPECT_EQ(parseJsonText("{\"a\": }").status, JsonTextStatus::SyntaxError);
    // Empty text is not an empty document; it is a syntax error.
    EXPECT_EQ(parseJsonText("").status, JsonTextStatus::SyntaxError);
    // Numbers beyond a double make the document unusable, not the reader crash.
    EXPECT_EQ(parseJsonText("[1e400]").status, JsonTextStatus::SyntaxError);
}

// repairUtf8 edits in place and returns true only when it changed something, which is why the
// expectation compares input with expected. Each bad byte gets its own replacement: the two bytes
// of an overlong encoding give two, and a truncated three-byte sequence gives one per byte
// present.
TEST(JsonTextTest, Utf8RepairReplacesEveryBadByteOnly) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"plain ascii", "plain ascii"},
        {"\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80"},
        {"a\xE9z", "a" + fffd + "z"},                     // a Latin-1 byte
        {"\xC0\xAF", fffd + fffd},                        // overlong "/"
        {"\xED\xA0\x80", fffd + fffd + fffd},             // a surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
        {"\xE2\x9C", fffd + fffd},                        // cut short at the end
        {"\xE2(\x93", fffd + "(" + fffd},
        // Bad bytes and sequences before, across and after whole words of ASCII.
        {"abcdefgh\xE9ijklmnopq", "abcdefgh" + fffd + "ijklmnopq"},
        {"abcdefg\xE2\x9C\x93hijklmnop\xFF", "abcdefg\xE2\x9C\x93hijklmnop" + fffd},
        {"abcdefghijklmno\xE2\x9C", "abcdefghijklmno" + fffd + fffd},
    };
    for (const auto& [input, expected] : cases) {
        std::string text = input;
        EXPECT_EQ(repairUtf8(text), input != expected);
        EXPECT_EQ(text, expected);
    }
    // A parse that had to repair bytes still returns the value, holding the repaired string, with
    // the status RepairedUtf8 rather than Parsed.
    const JsonText parsed = parseJsonText("[\"a\xE9\"]");
    EXPECT_EQ(parsed.status, JsonTextStatus::RepairedUtf8);
    EXPECT_EQ(parsed.value[0], "a" + fffd);
}

// An indent of -1 gives compact text, while 2 puts each element on its own line, indented by two
// spaces. Invalid bytes in keys and in values are both replaced.
TEST(JsonTextTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    const nlohmann::json value = {{"k\xFF", "v\xC3"}};
    EXPECT_EQ(dumpJsonText(value, -1), "{\"k\xEF\xBF\xBD\":\"v\xEF\xBF\xBD\"}");
    EXPECT_EQ(dumpJsonText(nlohmann::json::array({1}), 2), "[\n  1\n]");
}

// appendJsonText with indent 2 writes the element as it would sit one level inside a document
// dumped at that indent. Text placed after the enclosing indentation therefore matches dumping the
// whole document, including the nested array, the escaped newline and the empty object.
TEST(JsonTextTest, AppendedTextReadsAsPartOfTheEnclosingDocument) {
    const nlohmann::json element = {
        {"a", {1, 2}}, {"b", "line\nbreak"}, {"c", nlohmann::json::object()}};
    const nlohmann::json document = {{"list", {element}}};
    std::string text = "{\n  \"list\": [\n    ";
    appendJsonText(text, element, 2);
    text += "\n  ]\n}";
    EXPECT_EQ(text, dumpJsonText(document, 2));
}

// A missing path and a directory both give Unreadable, not SyntaxError.
TEST(JsonTextTest, UnreadableFiles) {
    EXPECT_EQ(readJsonFile("/nonexistent/x.json").status, JsonTextStatus::Unreadable);
    EXPECT_EQ(readJsonFile("/").status, JsonTextStatus::Unreadable);
}

}  // namespace
