#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// A strict JSON reader for large, well-formed text, several times faster than the JSON
// library's parser (which reads every byte through a generic input adapter and keeps a copy
// of each token). It only ever accepts text that the library accepts too and builds the
// values the library would build; for what it cannot tell as fast (a byte order mark, a
// number that might overflow, a document that is not an object, and every syntax error),
// it declines, and the caller asks the library.
class JsonTextScanner {
public:
    // One member of the document's top-level object, its value still as text.
    struct Member {
        std::string key;
        std::string_view value;
    };

    // The members of the top-level object in the order written, when the whole text is a
    // document that the library would parse; empty, with accepted() false, otherwise.
    explicit JsonTextScanner(std::string_view text);

    bool accepted() const { return accepted_; }
    const std::vector<Member>& members() const { return members_; }

    // The value of an accepted member, as the library builds it.
    static nlohmann::json build(std::string_view value);
    // Whether an accepted member's value is an array.
    static bool isArray(std::string_view value) { return !value.empty() && value[0] == '['; }
    // Each element of an accepted array built in turn and handed over.
    static void forEachElement(std::string_view array,
                               const std::function<void(nlohmann::json& element)>& each);

private:
    bool checkDocument();
    bool checkValue(std::size_t depth);
    // The items of the object or array that starts here, each checked by checkItem, up to
    // the closing bracket.
    template <typename CheckItem>
    bool checkItems(char close, const CheckItem& checkItem);
    bool checkObject(std::size_t depth, bool topLevel);
    bool checkArray(std::size_t depth);
    bool checkString();
    bool checkEscape();
    bool checkNumber();
    bool checkLiteral(std::string_view literal);
    // Reads four hex digits after "\u"; false when they are not.
    bool readHex(unsigned& code);
    void skipBlanks();
    bool take(char expected);

    std::string_view text_;
    std::size_t at_ = 0;
    bool accepted_ = false;
    std::vector<Member> members_;
};
