/*
 * Builds change notices as a set of part bits, plus at most one profile key and one macro key, and
 * answers subscribers' questions from those bits and keys. A profile key with no part bit, as
 * settingsOf gives, names the one profile whose settings changed. For such a notice
 * touchesActionsOf still answers false for that key.
 */
#include "shared/prefs/PreferencesChange.h"

#include <utility>

PreferencesChange PreferencesChange::everything() {
    return PreferencesChange(kProfileList | kMacros | kContexts | kEveryProfilesActions);
}

PreferencesChange PreferencesChange::actionsOf(std::string profileKey) {
    PreferencesChange change(kOneProfilesActions);
    change.profileKey_ = std::move(profileKey);
    return change;
}

PreferencesChange PreferencesChange::settingsOf(std::string profileKey) {
    PreferencesChange change(0);
    change.profileKey_ = std::move(profileKey);
    return change;
}

PreferencesChange PreferencesChange::profileList() {
    // Any change to the list sets every profile's actions as well, so touchesActionsOf answers
    // true for whatever key it is asked about.
    return PreferencesChange(kProfileList | kEveryProfilesActions);
}

PreferencesChange PreferencesChange::macro(std::string macroKey) {
    PreferencesChange change(kMacros);
    change.macroKey_ = std::move(macroKey);
    return change;
}

PreferencesChange PreferencesChange::contextList() {
    return PreferencesChange(kContexts);
}

PreferencesChange PreferencesChange::withEveryProfilesActions() const {
    PreferencesChange change = *this;
    // Keeps whatever profile or macro key the change had; from here on touchesActionsOf is true
    // for every profile key.
    change.parts_ |= kEveryProfilesActions;
    return change;
}

bool PreferencesChange::touchesProfileList() const {
    return (parts_ & kProfileList) != 0;
}

bool PreferencesChange::touchesMacros() const {
    return (parts_ & kMacros) != 0;
}

bool PreferencesChange::touchesContexts() const {
    return (parts_ & kContexts) != 0;
}

bool PreferencesChange::touchesEveryProfilesActions() const {
    return (parts_ & kEveryProfilesActions) != 0;
}

bool PreferencesChange::touchesActionsOf(const std::string& profileKey) const {
    return touchesEveryProfilesActions() ||
           ((parts_ & kOneProfilesActions) != 0 && profileKey == profileKey_);
}

bool PreferencesChange::touchesMacro(const std::string& macroKey) const {
    // An empty macro key stands for every macro: macro("m1") touches only "m1", while everything()
    // touches "m1" and "m2" alike.
    return touchesMacros() && (macroKey_.empty() || macroKey == macroKey_);
}
