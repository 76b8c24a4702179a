#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/prefs/JsonText.h"

// Checks a document whose top level is an object and notes where the elements of some of
// its array members (the lists) lie in the text, without building them: a large preference
// file parsed whole as a document takes many times its size, and its elements can then be
// built one at a time, or several on different threads. The JSON library checks each
// element's own bytes, several at once, and everything between them: a text passes exactly
// when the library accepts it whole.
class JsonListStream {
public:
    // One element of a list: an array or object as the bytes [begin, end) of the text, any
    // other value as itself.
    struct Element {
        std::size_t begin = 0;
        std::size_t end = 0;
        nlohmann::json value;
    };

    explicit JsonListStream(std::vector<std::string> lists);

    // The document with the lists left empty, their elements noted but not built.
    JsonText parse(const JsonSource& source);

    // After a parse: whether one of the lists was a member more than once (the document
    // keeps only the last).
    bool listRepeated() const;
    // After a parse: the elements of the list, in its order; none when it was no array.
    const std::vector<Element>& elements(const std::string& list) const;
    // An element that the last parse noted, built from its source, which must still be
    // there; any number of threads may build elements at once.
    nlohmann::json build(const Element& element) const;

private:
    struct ListState {
        int members = 0;
        std::vector<Element> elements;
    };

    // The top level's members from the first byte after its opening brace; false when
    // the text is no object.
    bool parseMembers();
    bool parseMember();
    bool parseList(ListState& list);
    // The value at the cursor, parsed by the library; nullopt when it is none.
    std::optional<nlohmann::json> parseValue();
    // Whether the library accepts every array and object noted in the lists, those of a
    // list's earlier members among them.
    bool elementsAccepted() const;
    void skipSpace();
    bool take(char expected);

    std::map<std::string, ListState> lists_;
    // The [begin, end) of each array and object noted, to be checked.
    std::vector<std::pair<std::size_t, std::size_t>> unchecked_;
    nlohmann::json document_;
    std::string_view text_;
    // The byte the parse looks at next.
    std::size_t at_ = 0;
};
