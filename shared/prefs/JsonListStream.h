#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/prefs/JsonText.h"

// Parses a document whose top level is an object so that the elements of some of its
// array members (the lists) need never be held all at once: a large preference file
// parsed whole as a document takes many times its size.
class JsonListStream {
public:
    // Given each element of a list as soon as it is parsed, with its index in the list;
    // returns whether it took the element, which then stays out of the document.
    using Reader = std::function<bool(const std::string& list, const nlohmann::json& element,
                                      std::size_t index)>;

    explicit JsonListStream(std::vector<std::string> lists);

    // The document with the elements that the reader did not take; without a reader, with
    // the lists left empty, their elements checked but never built.
    JsonText parse(const JsonSource& source, const Reader& reader);

    // After a parse: whether one of the lists was a member more than once (the document
    // keeps only the last).
    bool listRepeated() const;
    // During or after a parse: whether the list's array has been parsed to its end.
    bool listEnded(const std::string& list) const;

private:
    struct ListState {
        int members = 0;
        bool ended = false;
    };

    // The JSON library's callback: false leaves the value out of the document.
    bool onEvent(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed,
                 const Reader& reader);

    std::map<std::string, ListState> lists_;
    // The list whose array is being parsed, and the index of its next element.
    std::string open_;
    std::string lastKey_;
    std::size_t nextIndex_ = 0;
};
