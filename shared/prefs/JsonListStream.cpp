#include "shared/prefs/JsonListStream.h"

#include <algorithm>
#include <utility>

namespace {

// The top level's members are inside one open object, the elements of their arrays
// inside two.
constexpr int kMemberDepth = 1;
constexpr int kElementDepth = 2;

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

bool JsonListStream::listEnded(const std::string& list) const {
    const auto found = lists_.find(list);
    return found != lists_.end() && found->second.ended;
}

JsonText JsonListStream::parse(const JsonSource& source, const Reader& reader) {
    for (auto& [name, state] : lists_) {
        state = ListState{};
    }
    reader_ = reader ? &reader : nullptr;
    depth_ = 0;
    open_.clear();
    lastKey_.clear();
    document_ = nullptr;
    documentBuilder_.emplace(document_, false);
    elementBuilder_.emplace(element_, false);
    JsonText result{source.status, nullptr};
    if (!result.usable()) {
        return result;
    }
    // The parser reads the text in place, each byte straight from memory.
    const char* text = source.text.data();
    if (nlohmann::json::sax_parse(text, text + source.text.size(), this)) {
        result.value = std::move(document_);
    } else {
        result.status = JsonTextStatus::SyntaxError;
    }
    document_ = nullptr;
    element_ = nullptr;
    left_ = nullptr;
    return result;
}

bool JsonListStream::inElement() const {
    return !open_.empty() && depth_ >= kElementDepth;
}

template <typename Build>
bool JsonListStream::onValue(const Build& build) {
    if (!inElement()) {
        return build(*documentBuilder_);
    }
    // Without a reader, nothing inside an element is built at all.
    if (reader_ == nullptr) {
        return true;
    }
    const bool built = build(*elementBuilder_);
    if (depth_ == kElementDepth) {
        endElement();
    }
    return built;
}

template <typename Build>
bool JsonListStream::onStart(bool array, const Build& build) {
    if (inElement()) {
        ++depth_;
        return reader_ == nullptr || build(*elementBuilder_);
    }
    const auto list = lists_.find(lastKey_);
    if (array && depth_ == kMemberDepth && list != lists_.end()) {
        ++list->second.members;
        open_ = lastKey_;
        nextIndex_ = 0;
        left_ = nlohmann::json::array();
    }
    ++depth_;
    return build(*documentBuilder_);
}

template <typename Build>
bool JsonListStream::onEnd(const Build& build) {
    --depth_;
    if (inElement()) {
        return onValue(build);
    }
    const bool built = build(*documentBuilder_);
    if (!open_.empty() && depth_ == kMemberDepth) {
        endList();
    }
    return built;
}

void JsonListStream::endElement() {
    nlohmann::json element = std::move(element_);
    element_ = nullptr;
    if (!(*reader_)(open_, element, nextIndex_++)) {
        left_.push_back(std::move(element));
    }
}

void JsonListStream::endList() {
    // The builder has closed the list's array, which holds nothing yet.
    document_[open_] = std::move(left_);
    lists_[open_].ended = true;
    open_.clear();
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
        return reader_ == nullptr || elementBuilder_->key(value);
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
