#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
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

    // The JSON library's SAX events, through which the library's parser hands the text;
    // false stops the parse.
    bool null();
    bool boolean(bool value);
    bool number_integer(nlohmann::json::number_integer_t value);
    bool number_unsigned(nlohmann::json::number_unsigned_t value);
    bool number_float(nlohmann::json::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t size);
    bool key(std::string& value);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error);

private:
    // The JSON library's own building of a value from its events.
    using Builder = nlohmann::detail::json_sax_dom_parser<nlohmann::json>;

    struct ListState {
        int members = 0;
        bool ended = false;
    };

    // An event of a value: inside a list it builds the list's element (or nothing without
    // a reader), elsewhere the document.
    template <typename Build>
    bool onValue(const Build& build);
    template <typename Build>
    bool onStart(bool array, const Build& build);
    template <typename Build>
    bool onEnd(const Build& build);
    bool inElement() const;
    // Hands the element just built to the reader; what it does not take stays in the list.
    void endElement();
    void endList();

    std::map<std::string, ListState> lists_;
    const Reader* reader_ = nullptr;
    nlohmann::json document_;
    std::optional<Builder> documentBuilder_;
    nlohmann::json element_;
    std::optional<Builder> elementBuilder_;
    // The elements of the open list that the reader left.
    nlohmann::json left_;
    // Arrays and objects open around the next event.
    int depth_ = 0;
    // The list whose array is being parsed, and the index of its next element.
    std::string open_;
    std::string lastKey_;
    std::size_t nextIndex_ = 0;
};
