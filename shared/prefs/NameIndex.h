#pragma once

#include <map>
#include <set>
#include <string>

// The keys of a store's map filed under a name that is not the map's key (a
// macro's name, a configuration's program path), so that a lookup by name
// costs what a lookup by key does. Several keys may share a name; a lookup
// gives the first in key order, as a walk of the map in key order would.
class NameIndex {
public:
    void add(const std::string& name, const std::string& key);
    // Nothing when the key is not filed under the name.
    void remove(const std::string& name, const std::string& key);
    void clear();
    // The first key, in key order, filed under the name; nullptr when none is.
    const std::string* first(const std::string& name) const;

private:
    std::map<std::string, std::set<std::string>> keysByName_;
};
