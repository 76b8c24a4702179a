#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

// The profiles or macros that a delta gives the store's writer: copies of those added or
// changed, which nothing else holds, and null under the keys of those removed; or, whole,
// every entry, in place of all that the writer held.
template <typename Item>
struct PreferencesDeltaEntries {
    using Map = std::map<std::string, std::shared_ptr<Item>>;

    Map entries;
    bool whole = false;

    // Takes in a newer delta's entries: what it gives wins.
    void merge(PreferencesDeltaEntries newer) {
        if (newer.whole) {
            *this = std::move(newer);
            return;
        }
        for (auto& [key, item] : newer.entries) {
            // A whole set holds only what the writer is to hold.
            if (whole && !item) {
                entries.erase(key);
            } else {
                entries.insert_or_assign(key, std::move(item));
            }
        }
    }

    // Brings the writer's entries up to date.
    void applyTo(Map& held) {
        if (whole) {
            held = std::move(entries);
            return;
        }
        for (auto& [key, item] : entries) {
            if (item) {
                held.insert_or_assign(key, std::move(item));
            } else {
                held.erase(key);
            }
        }
    }
};
