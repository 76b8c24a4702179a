#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

// The store's profiles or macros by key. Every entry put in place, added or removed goes
// through it, and it notes the key, so that the writer's copy is brought up to date from the
// keys an edit changed instead of from a walk over every entry. An entry changed in place is
// the same object, and is not noted here.
template <typename Item>
class EntryMap {
public:
    using Map = std::map<std::string, std::shared_ptr<Item>>;
    using const_iterator = typename Map::const_iterator;

    // What changed since the last takeChanges: the keys noted, or every entry.
    struct Changes {
        std::set<std::string> keys;
        bool all = true;
    };

    const Map& entries() const { return entries_; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator find(const std::string& key) const { return entries_.find(key); }
    std::size_t count(const std::string& key) const { return entries_.count(key); }

    // False, with nothing changed, when an entry has the key.
    bool tryEmplace(const std::string& key, const std::shared_ptr<Item>& item) {
        const bool added = entries_.try_emplace(key, item).second;
        if (added) {
            note(key);
        }
        return added;
    }
    void insertOrAssign(const std::string& key, const std::shared_ptr<Item>& item) {
        entries_.insert_or_assign(key, item);
        note(key);
    }
    void erase(const_iterator entry) {
        note(entry->first);
        entries_.erase(entry);
    }
    void clear() {
        entries_.clear();
        changes_ = Changes{};
    }

    Changes takeChanges() { return std::exchange(changes_, Changes{{}, false}); }

private:
    // Once every entry is changed, no key needs noting: a map that nobody asks stays small.
    void note(const std::string& key) {
        if (!changes_.all) {
            changes_.keys.insert(key);
        }
    }

    Map entries_;
    Changes changes_;
};
