#include "shared/prefs/JsonListStream.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The top level's members are inside one open object, the elements of their arrays
// inside two.
constexpr int kMemberDepth = 1;
constexpr int kElementDepth = 2;

// The text's bytes as the JSON library's parser reads them, each read noting how far it
// has got: its SAX events do not say where in the text they are. The parser reads each
// byte once, and the byte that ends an array or object just before it tells of the end.
class MarkingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    MarkingIterator(const char* at, const char** mark) : at_(at), mark_(mark) {}
    reference operator*() const { return *at_; }
    MarkingIterator& operator++() {
        *mark_ = ++at_;
        return *this;
    }
    bool operator==(const MarkingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** mark_;
};

}  // namespace

JsonListStream::JsonListStream(std::vector<std::string> lists) {
    for (std::string& list : lists) {
        lists_.emplace(std::move(list), ListState{});
    }
}

bool JsonListStream::listRepeated() const {
    return std::any_of(lists_.begin(), lists_.end(),
                       [](const auto& list) { return list.second.members > 1; });
}

const std::vector<JsonListStream::Element>& JsonListStream::elements(
    const std::string& list) const {
    static const std::vector<Element> none;
    const auto found = lists_.find(list);
    return found != lists_.end() ? found->second.elements : none;
}

nlohmann::json JsonListStream::build(const Element& element) const {
    if (element.begin == element.end) {
        return element.value;
    }
    return nlohmann::json::parse(text_ + element.begin, text_ + element.end, nullptr, false);
}

JsonText JsonListStream::parse(const JsonSource& source) {
    for (auto& [name, state] : lists_) {
        state = ListState{};
    }
    depth_ = 0;
    open_ = nullptr;
    lastKey_.clear();
    document_ = nullptr;
    documentBuilder_.emplace(document_, false);
    JsonText result{source.status, nullptr};
    if (!result.usable()) {
        return result;
    }
    text_ = source.text.data();
    read_ = text_;
    const MarkingIterator begin(text_, &read_);
    const MarkingIterator end(text_ + source.text.size(), &read_);
    if (nlohmann::json::sax_parse(begin, end, this)) {
        result.value = std::move(document_);
    } else {
        result.status = JsonTextStatus::SyntaxError;
        for (auto& [name, state] : lists_) {
            state.elements.clear();
        }
    }
    document_ = nullptr;
    return result;
}

bool JsonListStream::inElement() const {
    return open_ != nullptr && depth_ >= kElementDepth;
}

std::size_t JsonListStream::offset() const {
    return static_cast<std::size_t>(read_ - text_);
}

template <typename Build>
bool JsonListStream::onValue(const Build& build) {
    if (!inElement()) {
        return build(*documentBuilder_);
    }
    // Nothing inside an element is built; an element that is a single value is.
    if (depth_ == kElementDepth) {
        Element element;
        Builder builder(element.value, false);
        build(builder);
        open_->push_back(std::move(element));
    }
    return true;
}

template <typename Build>
bool JsonListStream::onStart(bool array, const Build& build) {
    if (inElement()) {
        if (depth_ == kElementDepth) {
            // The parser has just read the bracket that opens the element.
            open_->push_back(Element{offset() - 1, 0, nullptr});
        }
        ++depth_;
        return true;
    }
    const auto list = lists_.find(lastKey_);
    if (array && depth_ == kMemberDepth && list != lists_.end()) {
        ++list->second.members;
        list->second.elements.clear();
        open_ = &list->second.elements;
    }
    ++depth_;
    return build(*documentBuilder_);
}

template <typename Build>
bool JsonListStream::onEnd(const Build& build) {
    --depth_;
    if (inElement()) {
        if (depth_ == kElementDepth) {
            // The parser has just read the bracket that closes the element.
            open_->back().end = offset();
        }
        return true;
    }
    if (depth_ == kMemberDepth) {
        open_ = nullptr;
    }
    return build(*documentBuilder_);
}

bool JsonListStream::null() {
    return onValue([](Builder& builder) { return builder.null(); });
}

bool JsonListStream::boolean(bool value) {
    return onValue([&](Builder& builder) { return builder.boolean(value); });
}

bool JsonListStream::number_integer(nlohmann::json::number_integer_t value) {
    return onValue([&](Builder& builder) { return builder.number_integer(value); });
}

bool JsonListStream::number_unsigned(nlohmann::json::number_unsigned_t value) {
    return onValue([&](Builder& builder) { return builder.number_unsigned(value); });
}

bool JsonListStream::number_float(nlohmann::json::number_float_t value, const std::string& text) {
    return onValue([&](Builder& builder) { return builder.number_float(value, text); });
}

bool JsonListStream::string(std::string& value) {
    return onValue([&](Builder& builder) { return builder.string(value); });
}

bool JsonListStream::binary(nlohmann::json::binary_t& value) {
    return onValue([&](Builder& builder) { return builder.binary(value); });
}

bool JsonListStream::start_object(std::size_t size) {
    return onStart(false, [&](Builder& builder) { return builder.start_object(size); });
}

bool JsonListStream::key(std::string& value) {
    if (inElement()) {
        return true;
    }
    if (depth_ == kMemberDepth) {
        lastKey_ = value;
    }
    return documentBuilder_->key(value);
}

bool JsonListStream::end_object() {
    return onEnd([](Builder& builder) { return builder.end_object(); });
}

bool JsonListStream::start_array(std::size_t size) {
    return onStart(true, [&](Builder& builder) { return builder.start_array(size); });
}

bool JsonListStream::end_array() {
    return onEnd([](Builder& builder) { return builder.end_array(); });
}

bool JsonListStream::parse_error(std::size_t /*position*/, const std::string& /*token*/,
                                 const nlohmann::detail::exception& /*error*/) {
    return false;
}
