#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/prefs/JsonText.h"

// Checks a document whose top level is an object and notes where the elements of some of
// its array members (the lists) lie in the text, without building them: a large preference
// file parsed whole as a document takes many times its size, and its elements can then be
// built one at a time, or several on different threads.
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
        std::vector<Element> elements;
    };

    // An event of a value: inside a list it notes the list's element, elsewhere it builds
    // the document.
    template <typename Build>
    bool onValue(const Build& build);
    template <typename Build>
    bool onStart(bool array, const Build& build);
    template <typename Build>
    bool onEnd(const Build& build);
    bool inElement() const;
    // How far the parser has read.
    std::size_t offset() const;

    std::map<std::string, ListState> lists_;
    nlohmann::json document_;
    std::optional<Builder> documentBuilder_;
    // The text being parsed, and the byte after the last one the parser has read.
    const char* text_ = nullptr;
    const char* read_ = nullptr;
    // Arrays and objects open around the next event.
    int depth_ = 0;
    // The elements of the list whose array is being parsed; nullptr outside one.
    std::vector<Element>* open_ = nullptr;
    std::string lastKey_;
};
