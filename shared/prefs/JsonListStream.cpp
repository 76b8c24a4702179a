#include "shared/prefs/JsonListStream.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "shared/prefs/ParallelWork.h"

namespace {

// The library skips one at the start of its input, and only there.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The fewest elements each thread checks: an element is a few hundred bytes to a few
// hundred kilobytes.
constexpr std::size_t kElementsPerThread = 8;

// Whether a value may start with the byte; the library would also take a byte order mark
// there, which only the text's start may have.
bool startsValue(char c) {
    return std::string_view("\"{[-0123456789tfn").find(c) != std::string_view::npos;
}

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
    return nlohmann::json::parse(text_.substr(element.begin, element.end - element.begin), nullptr,
                                 false);
}

JsonText JsonListStream::parse(const JsonSource& source) {
    for (auto& [name, state] : lists_) {
        state = ListState{};
    }
    unchecked_.clear();
    JsonText result{source.status, nullptr};
    if (!result.usable()) {
        return result;
    }
    text_ = source.text;
    at_ = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    skipSpace();
    bool parsed = false;
    if (take('{')) {
        parsed = parseMembers() && elementsAccepted();
    } else {
        // Only an object has lists.
        document_ = nlohmann::json::parse(text_, nullptr, false);
        parsed = !document_.is_discarded();
    }
    if (parsed) {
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

bool JsonListStream::parseMembers() {
    document_ = nlohmann::json::object();
    skipSpace();
    if (!take('}')) {
        do {
            skipSpace();
            if (!parseMember()) {
                return false;
            }
            skipSpace();
        } while (take(','));
        if (!take('}')) {
            return false;
        }
    }
    skipSpace();
    // The library takes a zero byte for the end of its input, and reads nothing after it.
    return at_ == text_.size() || text_[at_] == '\0';
}

bool JsonListStream::parseMember() {
    if (at_ == text_.size() || text_[at_] != '"') {
        return false;
    }
    const std::optional<nlohmann::json> key = parseValue();
    skipSpace();
    if (!key || !take(':')) {
        return false;
    }
    skipSpace();
    const std::string& name = key->get_ref<const std::string&>();
    const auto list = lists_.find(name);
    if (list != lists_.end() && take('[')) {
        // The document keeps the last member of a name, as the library's does.
        document_[name] = nlohmann::json::array();
        return parseList(list->second);
    }
    std::optional<nlohmann::json> value = parseValue();
    if (!value) {
        return false;
    }
    document_[name] = std::move(*value);
    return true;
}

bool JsonListStream::parseList(ListState& list) {
    ++list.members;
    list.elements.clear();
    skipSpace();
    if (take(']')) {
        return true;
    }
    do {
        skipSpace();
        const std::size_t begin = at_;
        if (at_ < text_.size() && (text_[at_] == '{' || text_[at_] == '[')) {
            // Checked with the others once the whole text is known to hold them.
            at_ = jsonValueEnd(text_, begin);
            list.elements.push_back(Element{begin, at_, nullptr});
            unchecked_.emplace_back(begin, at_);
        } else {
            std::optional<nlohmann::json> value = parseValue();
            if (!value) {
                return false;
            }
            list.elements.push_back(Element{0, 0, std::move(*value)});
        }
        skipSpace();
    } while (take(','));
    return take(']');
}

std::optional<nlohmann::json> JsonListStream::parseValue() {
    const std::size_t begin = at_;
    if (begin == text_.size() || !startsValue(text_[begin])) {
        return std::nullopt;
    }
    at_ = jsonValueEnd(text_, begin);
    nlohmann::json value = nlohmann::json::parse(text_.substr(begin, at_ - begin), nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

bool JsonListStream::elementsAccepted() const {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> accepted = true;
    ParallelWork::run(ParallelWork::threadsFor(unchecked_.size(), kElementsPerThread), [&] {
        for (std::size_t index = next++; index < unchecked_.size() && accepted; index = next++) {
            const auto [begin, end] = unchecked_[index];
            if (!nlohmann::json::accept(text_.substr(begin, end - begin))) {
                accepted = false;
            }
        }
    });
    return accepted;
}

void JsonListStream::skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
        ++at_;
    }
}

bool JsonListStream::take(char expected) {
    if (at_ == text_.size() || text_[at_] != expected) {
        return false;
    }
    ++at_;
    return true;
}
