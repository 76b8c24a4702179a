#pragma once

#include <optional>
#include <string>

#include "shared/prefs/PreferencesDeltaEntries.h"
#include "shared/prefs/PreferencesSnapshot.h"

// What the default file's content has become since the store's writer was last given it: the
// comment, the application contexts when they changed, and the profiles and macros added,
// changed or removed. Made on the thread that edits, applied on the writer's.
struct PreferencesDelta {
    std::string comment;
    std::optional<ApplicationContextMap> contexts;
    PreferencesDeltaEntries<ProfilePreference> profiles;
    PreferencesDeltaEntries<MacroPreference> macros;

    // Takes in a newer delta: what it gives wins over what this one gave.
    void merge(PreferencesDelta newer);
};
