#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "shared/prefs/PreferencesChange.h"
#include "shared/prefs/PreferencesDelta.h"

// On the thread that edits: what the store's writer lacks of the content, so that an edit
// copies for it only the entries it touched. The tracker knows the profiles and macros it
// last gave the writer by identity: an entry put in place of another, added or removed (a
// load, an add, a rename, a delete) is given again without being named. An entry changed
// in place stays the same object, and must be named.
class PreferencesDeltaTracker {
public:
    void touchProfile(const std::string& profileKey);
    void touchMacro(const std::string& macroKey);
    // What a change made in place may have touched, as its notice names it.
    void touch(const PreferencesChange& change);
    // Copies of what changed since the last delta; the writer is then taken to hold them.
    PreferencesDelta take(const std::string& comment, const ProfileMap& profiles,
                          const MacroMap& macros, const ApplicationContextMap& contexts);

private:
    // The entries of one kind that the writer was given, and those changed in place since.
    template <typename Item>
    class GivenEntries {
    public:
        using Map = std::map<std::string, std::shared_ptr<Item>>;

        void touch(const std::string& key) { touched_.insert(key); }
        void touchAll() { allTouched_ = true; }
        // Copies of the current entries that are new or touched, and null for those gone.
        Map take(const Map& current);

    private:
        bool isGiven(typename std::map<std::string, std::weak_ptr<Item>>::const_iterator given,
                     const std::string& key, const std::shared_ptr<Item>& item) const;

        // Weak: a load's old content is freed with the load, not with the next save.
        std::map<std::string, std::weak_ptr<Item>> given_;
        std::set<std::string> touched_;
        bool allTouched_ = false;
    };

    GivenEntries<ProfilePreference> profiles_;
    GivenEntries<MacroPreference> macros_;
};
