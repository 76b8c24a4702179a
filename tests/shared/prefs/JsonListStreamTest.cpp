#include "shared/prefs/JsonListStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct StreamCase {
    const char* name;
    const char* text;
    // The elements handed to the reader, each as "list:index:element".
    std::vector<std::string> handed;
    // What is left of the document when the reader takes every element but those of "keep".
    const char* rest;
    // The document without a reader.
    const char* outline;
    bool repeated;
};

JsonSource sourceOf(const std::string& text) {
    return {JsonTextStatus::Parsed, text};
}

TEST(JsonListStreamTest, HandsEachElementOfTheListsAsItIsParsed) {
    const StreamCase cases[] = {
        {"lists and other members",
         R"({"a":[{"x":[1]},2,[3]],"b":[4],"o":{"a":[5]},"keep":[6]})",
         {"a:0:{\"x\":[1]}", "a:1:2", "a:2:[3]", "keep:0:6"},
         R"({"a":[],"b":[4],"keep":[6],"o":{"a":[5]}})",
         R"({"a":[],"b":[4],"keep":[],"o":{"a":[5]}})",
         false},
        {"a list that is not an array",
         R"({"a":{"x":[1]},"keep":7})",
         {},
         R"({"a":{"x":[1]},"keep":7})",
         R"({"a":{"x":[1]},"keep":7})",
         false},
        {"a repeated list",
         R"({"a":[1],"a":[2]})",
         {"a:0:1", "a:0:2"},
         R"({"a":[]})",
         R"({"a":[]})",
         true},
        {"a byte order mark",
         "\xEF\xBB\xBF{\"a\":[1],\"keep\":[2]}",
         {"a:0:1", "keep:0:2"},
         R"({"a":[],"keep":[2]})",
         R"({"a":[],"keep":[]})",
         false},
        {"not an object",
         R"([[1],{"a":[2]}])",
         {},
         R"([[1],{"a":[2]}])",
         R"([[1],{"a":[2]}])",
         false},
    };
    for (const StreamCase& test : cases) {
        SCOPED_TRACE(test.name);
        JsonListStream stream({"a", "keep"});
        std::vector<std::string> handed;
        const JsonText rest = stream.parse(
            sourceOf(test.text),
            [&](const std::string& list, const nlohmann::json& element, std::size_t index) {
                handed.push_back(list + ":" + std::to_string(index) + ":" + element.dump());
                return list != "keep";
            });
        EXPECT_EQ(handed, test.handed);
        EXPECT_EQ(rest.value.dump(), test.rest);
        EXPECT_EQ(stream.listRepeated(), test.repeated);
        const JsonText outline = stream.parse(sourceOf(test.text), nullptr);
        EXPECT_EQ(outline.status, JsonTextStatus::Parsed);
        EXPECT_EQ(outline.value.dump(), test.outline);
    }
}

TEST(JsonListStreamTest, TellsWhichListsHaveEndedWhileItParses) {
    JsonListStream stream({"a", "b", "c"});
    std::vector<std::string> seen;
    stream.parse(sourceOf(R"({"a":[1],"b":[2],"c":{}})"),
                 [&](const std::string& list, const nlohmann::json&, std::size_t) {
                     seen.push_back(list + (stream.listEnded("a") ? " a" : "") +
                                    (stream.listEnded("b") ? " b" : ""));
                     return true;
                 });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b a"}));
    EXPECT_TRUE(stream.listEnded("b"));
    EXPECT_FALSE(stream.listEnded("c"));  // not an array
}

TEST(JsonListStreamTest, ASyntaxErrorAfterTheListsFailsTheParse) {
    JsonListStream stream({"a"});
    for (const auto& reader : {JsonListStream::Reader(),
                               JsonListStream::Reader([](const std::string&, const nlohmann::json&,
                                                         std::size_t) { return true; })}) {
        const JsonText parsed = stream.parse(sourceOf(R"({"a":[{"x":1}], "b": })"), reader);
        EXPECT_EQ(parsed.status, JsonTextStatus::SyntaxError);
        EXPECT_TRUE(parsed.value.is_null());
    }
    EXPECT_EQ(stream.parse({JsonTextStatus::TooDeep, ""}, nullptr).status, JsonTextStatus::TooDeep);
}

}  // namespace
