/*
 * Checks JsonTextScanner, which reads a text that must be one JSON object and exposes its
 * top-level members. build turns each member's value into a document, and isArray and
 * forEachElement walk an array value element by element. nlohmann::json is the reference: an
 * accepted text must never be one the library refuses, and it must build to the library's values
 * and number kinds. Fixed cases, a sweep of every single-byte damage, and seeded random damage
 * apply this check.
 */
#include "shared/prefs/JsonTextScanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/JsonKinds.h"

namespace {

// What the scanner makes of a text: the document it builds from the members, or null
// when it declines.
nlohmann::json scanned(const std::string& text) {
    // Members are written into one object in order, so a repeated key ends with its last value, as
    // in the library.
    const JsonTextScanner scanner(text);
    if (!scanner.accepted()) {
        return nullptr;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const JsonTextScanner::Member& member : scanner.members()) {
        document[member.key] = JsonTextScanner::build(member.value);
    }
    return document;
}

// The scanner may decline what the library parses, never the other way round, and what it
// accepts it builds as the library does, numbers of the same kind.
void expectAsTheLibrary(const std::string& text) {
    SCOPED_TRACE(text);
    const nlohmann::json document = scanned(text);
    if (document.is_null()) {
        return;
    }
    // With exceptions off, a refused text comes back as a discarded value instead of throwing.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_EQ(document.dump(), parsed.dump());
    // dump writes 7 the same whether it is stored signed or unsigned, so the kinds are compared
    // separately.
    EXPECT_EQ(jsonKinds(document), jsonKinds(parsed));
}

TEST(JsonTextScannerTest, AcceptsOnlyWhatTheLibraryParsesAndBuildsTheSameValues) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // Numbers beyond the 64-bit ranges are accepted and must build as whatever kind the library
    // picks. 1e400 and 1e-400 are declined, as are a byte order mark and any top level other than
    // an object.
    const Case cases[] = {
        {R"({})", true},
        {" \t\r\n{ \"a\" : [ ] , \"b\":{}}\n ", true},
        {R"({"a":[true,false,null,"x",{"y":[[]]}]})", true},
        {R"({"s":"\"\\\/\b\f\n\r\t","u":"\u00e9\u65E5\ud83d\ude00\u0000"})", true},
        {"{\"raw\":\"h\xC3\xA9llo \xE2\x9C\x93 \x7F\"}", true},
        {R"({"n":[0,-0,7,-7,18446744073709551615,-9223372036854775808]})", true},
        {R"({"big":[18446744073709551616,-9223372036854775809,123456789012345678901234]})", true},
        {R"({"f":[0.5,-1.25e3,1E2,2e-3,1e+2,0.0,-0.0]})", true},
        // A repeated name keeps its last value.
        {R"({"a":1,"a":{"b":2,"b":[3]},"c":{"z":1,"a":2}})", true},
        // Declined: the library decides (it parses some of these, refuses the others).
        {"\xEF\xBB\xBF{}", false},
        {R"([1])", false},
        {R"("text")", false},
        {R"({"f":1e400})", false},
        {R"({"f":-1e400})", false},
        {R"({"f":1e-400})", false},
        {"", false},
        {"  ", false},
        {R"({"a":1,})", false},
        {R"({"a":[1,]})", false},
        {R"({"a" 1})", false},
        {R"({a:1})", false},
        {R"({'a':1})", false},
        {R"({"a":01})", false},
        {R"({"a":-})", false},
        {R"({"a":1.})", false},
        {R"({"a":.5})", false},
        {R"({"a":+1})", false},
        {R"({"a":1e})", false},
        {R"({"a":0x10})", false},
        {R"({"a":NaN})", false},
        {R"({"a":tru})", false},
        {R"({"a":True})", false},
        {R"({"a":nul})", false},
        {"{\"a\":\"\xE9\"}", false},
        {"{\"a\":\"\xE2\x9C\"}", false},
        {"{\"a\":\"\xED\xA0\x80\"}", false},
        {"{\"a\":\"x\ty\"}", false},
        {"{\"a\":\"x\ny\"}", false},
        {R"({"a":"\x"})", false},
        {R"({"a":"\u12"})", false},
        {R"({"a":"\u12G4"})", false},
        {R"({"a":"\ud83d"})", false},
        {R"({"a":"\ud83dx"})", false},
        {R"({"a":"\ud83d\u0041"})", false},
        {R"({"a":"\ude00"})", false},
        {R"({"a":"x)", false},
        {R"({"a":1)", false},
        {R"({"a":1}})", false},
        {R"({"a":1} x)", false},
        {R"({"a":1}{})", false},
        {R"({"a":[1 2]})", false},
        {R"({"a":1 "b":2})", false},
        {std::string("{\"a\":1}\0", 8), false},
        {R"({"a":1} // note)", false},
        {R"({"a":/* note */1})", false},
    };
    for (const Case& test : cases) {
        // Checks the scanner's own verdict, then checks that an accepted text matches the library.
        EXPECT_EQ(JsonTextScanner(test.text).accepted(), test.accepted);
        expectAsTheLibrary(test.text);
    }
}

TEST(JsonTextScannerTest, NoDamageToADocumentGetsPastItUnlessTheLibraryParsesItToo) {
    const std::string document =
        R"({"Comment":"é \"q\" \\ \u00e9\ud83d\ude00","MajorVersion":1,"MinorVersion":0,)"
        R"("Macros":[{"Name":"m","Steps":[1,-2,3.5e1,true,false,null]}],)"
        R"("ProfilesPreferences":[{"Actions":[{"Repeat":60,"Text":"a\tb"}],"Name":"p"}]})";
    // Replacements cover JSON punctuation, digits, the first letters of literals, a control byte,
    // DEL, and UTF-8 continuation, lead and invalid bytes.
    const std::string replacements = "{}[]\",:\\ 0-1.eEtfnu/\x01\x7F\x80\xC3\xE2\xFF";
    // A fixed seed makes the random damage the same on every run.
    std::mt19937 random(7);
    // Every byte replaced, removed and doubled, and random pairs of replacements.
    for (std::size_t at = 0; at < document.size(); ++at) {
        for (const char c : replacements) {
            std::string changed = document;
            changed[at] = c;
            expectAsTheLibrary(changed);
        }
        // Removing or doubling a byte shifts the rest of the text, unlike a replacement.
        expectAsTheLibrary(std::string(document).erase(at, 1));
        expectAsTheLibrary(std::string(document).insert(at, 1, document[at]));
    }
    for (int i = 0; i < 20000; ++i) {
        std::string changed = document;
        // Each copy gets two random replacements, which may land on the same position.
        for (int k = 0; k < 2; ++k) {
            changed[random() % changed.size()] = replacements[random() % replacements.size()];
        }
        expectAsTheLibrary(changed);
    }
}

TEST(JsonTextScannerTest, HandsEachElementOfAnArrayInOrder) {
    // Array elements separated by blanks, plus an empty array and a member that is not an array.
    const JsonTextScanner scanner(R"({"list":[ {"a":1} , [2] ,"3",4 ],"none":[],"x":5})");
    ASSERT_TRUE(scanner.accepted());
    ASSERT_EQ(scanner.members().size(), 3U);
    std::vector<std::string> elements;
    for (const JsonTextScanner::Member& member : scanner.members()) {
        // isArray holds for both arrays, including the empty one, and not for "x".
        EXPECT_EQ(JsonTextScanner::isArray(member.value), member.key != "x");
        if (JsonTextScanner::isArray(member.value)) {
            JsonTextScanner::forEachElement(member.value, [&](nlohmann::json& element) {
                elements.push_back(member.key + ":" + element.dump());
            });
        }
    }
    // "none" contributes nothing. The elements keep text order and their own kinds, so "3" stays a
    // string.
    EXPECT_EQ(elements,
              (std::vector<std::string>{"list:{\"a\":1}", "list:[2]", "list:\"3\"", "list:4"}));
}

}  // namespace
