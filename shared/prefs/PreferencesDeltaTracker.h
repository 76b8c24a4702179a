#pragma once

#include <set>
#include <string>

#include "shared/prefs/EntryMap.h"
#include "shared/prefs/PreferencesChange.h"
#include "shared/prefs/PreferencesDelta.h"

// On the thread that edits: what the store's writer lacks of the content, so that an edit
// copies for it only the entries it touched. Entries put in place of others, added or removed
// (a load, an add, a rename, a delete) are those the store's maps noted; an entry changed in
// place stays the same object, and must be named. Nothing here walks every entry, unless
// every entry changed.
class PreferencesDeltaTracker {
public:
    void touchProfile(const std::string& profileKey);
    void touchMacro(const std::string& macroKey);
    void touchContexts();
    // What a change made in place may have touched, as its notice names it.
    void touch(const PreferencesChange& change);
    // Copies of what changed since the last delta; the writer is then taken to hold them. The
    // first delta gives everything.
    PreferencesDelta take(const std::string& comment, EntryMap<ProfilePreference>& profiles,
                          EntryMap<MacroPreference>& macros, const ApplicationContextMap& contexts);

private:
    // The entries of one kind changed in place since the last delta.
    template <typename Item>
    class TouchedEntries {
    public:
        void touch(const std::string& key) { touched_.insert(key); }
        void touchAll() { allTouched_ = true; }
        // Copies of the current entries that are new or touched, and null for those gone.
        PreferencesDeltaEntries<Item> take(EntryMap<Item>& current);

    private:
        std::set<std::string> touched_;
        bool allTouched_ = true;
    };

    TouchedEntries<ProfilePreference> profiles_;
    TouchedEntries<MacroPreference> macros_;
    bool contextsTouched_ = true;
};
