/*
 * Checks JsonListStream, which parses a JSON text and sets chosen top-level arrays aside. parse
 * returns the document with those arrays emptied, elements gives one handle per set-aside element,
 * and build turns a handle into its value. Tests compare the built elements and the outline with
 * expected dumps. They also check that the stream succeeds exactly when nlohmann::json accepts the
 * whole text, and that putting the elements back reproduces the library's own parse.
 */
#include "shared/prefs/JsonListStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StreamCase {
    const char* name;
    const char* text;
    // The elements noted, each as "list:index:element" built.
    std::vector<std::string> noted;
    // The document, the lists left empty.
    const char* outline;
    // Whether listRepeated must report that a list name appeared twice.
    bool repeated;
};

// Wraps a text as a source whose reading already succeeded, so parse judges only the text.
JsonSource sourceOf(const std::string& text) {
    return {JsonTextStatus::Parsed, text};
}

// Lists the noted elements of "a" and then "keep", in order, as "list:index:dump" strings for a
// single comparison.
std::vector<std::string> notedElements(const JsonListStream& stream) {
    std::vector<std::string> noted;
    for (const std::string list : {"a", "keep"}) {
        const std::vector<JsonListStream::Element>& elements = stream.elements(list);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            noted.push_back(list + ":" + std::to_string(i) + ":" +
                            stream.build(elements[i]).dump());
        }
    }
    return noted;
}

TEST(JsonListStreamTest, NotesEachElementOfTheListsAndBuildsItAsTheLibraryParsesIt) {
    // Only top-level members are set aside, so "o":{"a":[5]} stays. A "]}" inside a string does
    // not end an element, and -1.5e3 builds as the float -1500.0. A repeated list keeps only the
    // last array's elements, matching the library keeping the last member.
    const StreamCase cases[] = {
        {"lists and other members",
         R"({"a":[{"x":[1,{"y":"]}"}]},2,[3],"s",-1.5e3,null,true,{}],"b":[4],"o":{"a":[5]},)"
         R"("keep":[ 6 , [ ] ,{"z":0}]})",
         {"a:0:{\"x\":[1,{\"y\":\"]}\"}]}", "a:1:2", "a:2:[3]", "a:3:\"s\"", "a:4:-1500.0",
          "a:5:null", "a:6:true", "a:7:{}", "keep:0:6", "keep:1:[]", "keep:2:{\"z\":0}"},
         R"({"a":[],"b":[4],"keep":[],"o":{"a":[5]}})",
         false},
        {"whitespace and escapes around the elements",
         "{ \"a\" :\n\t[\n  {\"q\\\"\": \"\\u00e9\"}\r\n, 7\n]\n}",
         {"a:0:{\"q\\\"\":\"é\"}", "a:1:7"},
         R"({"a":[]})",
         false},
        {"a list that is not an array",
         R"({"a":{"x":[1]},"keep":7})",
         {},
         R"({"a":{"x":[1]},"keep":7})",
         false},
        {"a repeated list", R"({"a":[1],"a":[2]})", {"a:0:2"}, R"({"a":[]})", true},
        {"a byte order mark",
         "\xEF\xBB\xBF{\"a\":[{\"b\":1}],\"keep\":[2]}",
         {"a:0:{\"b\":1}", "keep:0:2"},
         R"({"a":[],"keep":[]})",
         false},
        {"not an object", R"([[1],{"a":[2]}])", {}, R"([[1],{"a":[2]}])", false},
    };
    for (const StreamCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a new stream, so no notes carry over.
        JsonListStream stream({"a", "keep"});
        const JsonSource source = sourceOf(test.text);
        const JsonText outline = stream.parse(source);
        EXPECT_EQ(outline.status, JsonTextStatus::Parsed);
        EXPECT_EQ(outline.value.dump(), test.outline);
        EXPECT_EQ(notedElements(stream), test.noted);
        EXPECT_EQ(stream.listRepeated(), test.repeated);
    }
}

TEST(JsonListStreamTest, ASyntaxErrorAfterTheListsFailsTheParseAndLeavesNoElements) {
    JsonListStream stream({"a"});
    // The error comes after array "a" has been read, and parse must still drop the element it
    // noted.
    const JsonText parsed = stream.parse(sourceOf(R"({"a":[{"x":1}], "b": })"));
    EXPECT_EQ(parsed.status, JsonTextStatus::SyntaxError);
    EXPECT_TRUE(parsed.value.is_null());
    EXPECT_TRUE(stream.elements("a").empty());
    // A source that already failed keeps its status and is not parsed.
    EXPECT_EQ(stream.parse({JsonTextStatus::TooDeep, ""}).status, JsonTextStatus::TooDeep);
}

// The document with its lists' elements built back into it.
nlohmann::json rebuilt(const JsonListStream& stream, nlohmann::json document) {
    // Elements are appended in noted order to the emptied arrays. A list whose member is not an
    // array has no elements, so its member is left as it is.
    for (const std::string list : {"a", "keep"}) {
        for (const JsonListStream::Element& element : stream.elements(list)) {
            if (document[list].is_array()) {
                document[list].push_back(stream.build(element));
            }
        }
    }
    return document;
}

TEST(JsonListStreamTest, ATextPassesExactlyWhenTheLibraryAcceptsItWholeAndReadsAsItsDocument) {
    const std::string texts[] = {
        R"({"a":[{"x":1},[2],3],"b":{"c":[4]}})",
        "\xEF\xBB\xBF{\"a\":[{}]}",
        " {\"a\" : [ {\"s\":\"\\\\\"}\\\"]}\"} , [ ] ] } \r\n",
        R"({"a":[1],"a":5,"keep":5,"keep":[{"y":[]}]})",
        R"({})",
        R"([1,2])",
        R"("a")",
        // Damaged between the elements, in them, or around them.
        R"({"a":[{"x":1}{"y":2}]})",
        R"({"a":[{"x":1},]})",
        R"({"a":[{"x":1}],})",
        R"({"a":[{"x":1}})",
        R"({"a":[{"x":1]]})",
        R"({"a":[{"x":tru}]})",
        R"({"a":[{"x":"\q"}]})",
        R"({"a":[{"x":1}] "b":2})",
        R"({"a":[{"x":1 2}],"a":[{}]})",
        R"({"a":[{"x":1}]}})",
        R"({"a":[{"x":1}]} x)",
        R"({"a" [{"x":1}]})",
        R"({a:[]})",
        R"({"a":[1 2]})",
        R"({"b":1"c":2})",
        R"({"b":01})",
        R"({"a":[{"x":"]"}])",
        "{\"a\":[{\"x\":1}]",
        "{\"a\":\xEF\xBB\xBF[{}]}",
        "{\"b\":\xEF\xBB\xBF"
        "1}",
        "{\"a\":[\xEF\xBB\xBF{}]}",
        "\xEF\xBB{}",
        std::string("{\"a\":[{}]}\0x", 12),
        std::string("{\"a\":[1\0]}", 10),
        std::string("{\"b\":1\0}", 8),
        "{\"a\":[{\"x\":\"\t\"}]}",
        "{\"a\":[{}]\f}",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        JsonListStream stream({"a", "keep"});
        const JsonSource source = sourceOf(text);
        const JsonText outline = stream.parse(source);
        // The library's accept decides what must pass. The texts put damage inside the set-aside
        // elements as well as around them, including stray byte order marks and NUL bytes.
        const bool accepted = nlohmann::json::accept(text);
        EXPECT_EQ(outline.status, accepted ? JsonTextStatus::Parsed : JsonTextStatus::SyntaxError);
        // The rebuild is compared only when both sides agree that the text parsed, so a status
        // mismatch is reported once.
        if (accepted && outline.status == JsonTextStatus::Parsed) {
            EXPECT_EQ(rebuilt(stream, outline.value), nlohmann::json::parse(text));
        }
    }
}

}  // namespace
