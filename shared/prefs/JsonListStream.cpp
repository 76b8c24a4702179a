#include "shared/prefs/JsonListStream.h"

#include <algorithm>
#include <utility>

namespace {

using Event = nlohmann::json::parse_event_t;

// The top level's members are at depth 1, the elements of their arrays at depth 2.
constexpr int kMemberDepth = 1;
constexpr int kElementDepth = 2;

bool endsElement(Event event) {
    return event == Event::object_end || event == Event::array_end || event == Event::value;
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

bool JsonListStream::listEnded(const std::string& list) const {
    const auto found = lists_.find(list);
    return found != lists_.end() && found->second.ended;
}

JsonText JsonListStream::parse(const JsonSource& source, const Reader& reader) {
    for (auto& [name, state] : lists_) {
        state = ListState{};
    }
    open_.clear();
    lastKey_.clear();
    return parseJsonSource(source, [&](int depth, Event event, nlohmann::json& parsed) {
        return onEvent(depth, event, parsed, reader);
    });
}

bool JsonListStream::onEvent(int depth, Event event, nlohmann::json& parsed, const Reader& reader) {
    if (depth == kMemberDepth) {
        if (event == Event::key) {
            lastKey_ = parsed.get<std::string>();
        } else if (event == Event::array_start && lists_.count(lastKey_) != 0) {
            ++lists_[lastKey_].members;
            open_ = lastKey_;
            nextIndex_ = 0;
        } else if (event == Event::array_end && !open_.empty()) {
            lists_[open_].ended = true;
            open_.clear();
        }
        return true;
    }
    if (open_.empty() || depth < kElementDepth) {
        return true;
    }
    // Without a reader, nothing inside an element is built at all.
    if (!reader) {
        return false;
    }
    if (depth != kElementDepth || !endsElement(event)) {
        return true;
    }
    return !reader(open_, parsed, nextIndex_++);
}
