#pragma once

#include <string>

#include "shared/prefs/PreferencesSnapshot.h"

// What the default file's content has become since the store's writer was last given it:
// copies of the profiles and macros added or changed, which nothing else holds, and the keys
// of those removed. The comment and the application contexts are small and always given
// whole. Made on the thread that edits, applied on the writer's.
struct PreferencesDelta {
    std::string comment;
    ApplicationContextMap contexts;
    // A null entry: the profile under that key is gone.
    ProfileMap profiles;
    // A null entry: the macro under that key is gone.
    MacroMap macros;

    // Takes in a newer delta: what it gives wins over what this one gave.
    void merge(PreferencesDelta newer);
};
