/*
 * Records, between deltas, which profiles and macros were changed in place and whether the
 * contexts changed. take turns that record, together with the changes the maps noted themselves,
 * into a delta of copies for the writer, then clears the record so each change is copied once.
 * Both kinds of entries and the contexts start out marked as touched, so the first take copies
 * everything.
 */
#include "shared/prefs/PreferencesDeltaTracker.h"

#include <utility>

namespace {

std::shared_ptr<ProfilePreference> copyOf(const ProfilePreference& profile) {
    return std::make_shared<ProfilePreference>(profile);
}

std::shared_ptr<MacroPreference> copyOf(const MacroPreference& macro) {
    // Macros are copied with deepCopy and profiles by copy construction, so the writer gets
    // objects that nothing else holds.
    return macro.deepCopy();
}

}  // namespace

void PreferencesDeltaTracker::touchProfile(const std::string& profileKey) {
    profiles_.touch(profileKey);
}

void PreferencesDeltaTracker::touchMacro(const std::string& macroKey) {
    macros_.touch(macroKey);
}

void PreferencesDeltaTracker::touchContexts() {
    contextsTouched_ = true;
}

void PreferencesDeltaTracker::touch(const PreferencesChange& change) {
    if (change.touchesEveryProfilesActions()) {
        profiles_.touchAll();
    } else if (!change.profileKey().empty()) {
        profiles_.touch(change.profileKey());
    }
    if (change.touchesContexts()) {
        touchContexts();
    }
    if (!change.touchesMacros()) {
        return;
    }
    if (change.macroKey().empty()) {
        macros_.touchAll();
    } else {
        macros_.touch(change.macroKey());
    }
}

PreferencesDelta PreferencesDeltaTracker::take(const std::string& comment,
                                               EntryMap<ProfilePreference>& profiles,
                                               EntryMap<MacroPreference>& macros,
                                               const ApplicationContextMap& contexts) {
    PreferencesDelta delta{comment, std::nullopt, profiles_.take(profiles), macros_.take(macros)};
    // Reads and clears the flag in one step, so the contexts are copied whole only into the first
    // delta after they change.
    if (std::exchange(contextsTouched_, false)) {
        delta.contexts = contexts;
    }
    return delta;
}

template <typename Item>
PreferencesDeltaEntries<Item> PreferencesDeltaTracker::TouchedEntries<Item>::take(
    EntryMap<Item>& current) {
    typename EntryMap<Item>::Changes changes = current.takeChanges();
    PreferencesDeltaEntries<Item> delta;
    // The map reporting that everything changed, or touchAll having been called, copies every
    // current entry; applyTo then replaces the writer's map outright.
    delta.whole = changes.all || allTouched_;
    if (delta.whole) {
        for (const auto& [key, item] : current) {
            // current iterates in key order, so each copy belongs at the end and the hint makes
            // each insertion constant time.
            delta.entries.emplace_hint(delta.entries.end(), key, copyOf(*item));
        }
    } else {
        // Joins the keys the map noted with those touched in place; duplicates left behind in
        // touched_ do not matter, since it is cleared below.
        changes.keys.merge(touched_);
        for (const std::string& key : changes.keys) {
            const auto found = current.find(key);
            // A key that is no longer in the map was removed, so it goes into the delta as null,
            // which applyTo reads as an erase.
            delta.entries.emplace(key, found != current.end() ? copyOf(*found->second) : nullptr);
        }
    }
    touched_.clear();
    allTouched_ = false;
    return delta;
}
