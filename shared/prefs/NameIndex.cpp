/*
 * Files each name's keys in a std::map of std::set, so keys come out sorted and a name's set is
 * dropped once emptied.
 */
#include "shared/prefs/NameIndex.h"

void NameIndex::add(const std::string& name, const std::string& key) {
    keysByName_[name].insert(key);
}

void NameIndex::remove(const std::string& name, const std::string& key) {
    const auto found = keysByName_.find(name);
    if (found == keysByName_.end()) {
        return;
    }
    found->second.erase(key);
    if (found->second.empty()) {
        keysByName_.erase(found);
    }
}

void NameIndex::clear() {
    keysByName_.clear();
}

const std::string* NameIndex::first(const std::string& name) const {
    const auto found = keysByName_.find(name);
    // remove never leaves an empty set behind, so begin() is always a key.
    return found != keysByName_.end() ? &*found->second.begin() : nullptr;
}
