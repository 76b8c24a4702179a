#pragma once

#include <string>

// What a change of the preferences store may have touched; whatever it does not name stayed
// as it was. A subscriber that keeps views of the store brings only those up to date: an edit
// of one binding of a large file then costs the window one profile's table, not the file's.
class PreferencesChange {
public:
    // Anything at all: a load, a reload, a change made in place.
    static PreferencesChange everything();
    // The actions of one profile, under its identity key.
    static PreferencesChange actionsOf(std::string profileKey);
    // One profile's own settings, not its actions (whether its application-specific actions
    // apply): the profile under its identity key.
    static PreferencesChange settingsOf(std::string profileKey);
    // The list of profiles: one added, renamed or deleted, and so the devices bound to it and
    // the actions of every profile (a profile's actions carry its key, and profile switches
    // name their target).
    static PreferencesChange profileList();
    // One macro (its name, groups or steps; or the macro added or deleted), by its key.
    static PreferencesChange macro(std::string macroKey);
    // The application contexts: one added or deleted.
    static PreferencesChange contextList();
    // The same, and the actions of every profile besides: those that name what changed.
    PreferencesChange withEveryProfilesActions() const;

    bool touchesProfileList() const;
    bool touchesMacros() const;
    bool touchesContexts() const;
    bool touchesEveryProfilesActions() const;
    // Whether the actions of the profile under that key may have changed.
    bool touchesActionsOf(const std::string& profileKey) const;
    // Whether the macro under that key may have changed; every one may, when the change names
    // none.
    bool touchesMacro(const std::string& macroKey) const;
    // The one profile that changed, its actions or its settings; empty when the change
    // touches every profile's actions or no profile.
    const std::string& profileKey() const { return profileKey_; }
    // The one macro that changed; empty when the change touches every macro or none.
    const std::string& macroKey() const { return macroKey_; }

private:
    enum Part : unsigned {
        kProfileList = 1U << 0U,
        kMacros = 1U << 1U,
        kContexts = 1U << 2U,
        kEveryProfilesActions = 1U << 3U,
        kOneProfilesActions = 1U << 4U,
    };

    explicit PreferencesChange(unsigned parts) : parts_(parts) {}

    unsigned parts_;
    // The one profile that changed, when not every profile's actions did.
    std::string profileKey_;
    // The one macro that changed, when not every macro did.
    std::string macroKey_;
};
