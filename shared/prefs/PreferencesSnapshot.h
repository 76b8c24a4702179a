#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "shared/prefs/ApplicationContextConfiguration.h"
#include "shared/prefs/MacroPreference.h"
#include "shared/prefs/PreferencesLookup.h"
#include "shared/prefs/ProfilePreference.h"

// Profile identity key -> profile.
using ProfileMap = std::map<std::string, std::shared_ptr<ProfilePreference>>;
// Macro identity key -> macro.
using MacroMap = std::map<std::string, std::shared_ptr<MacroPreference>>;
// ConfigName -> configuration.
using ApplicationContextMap = std::map<std::string, ApplicationContextConfiguration>;

struct PreferencesDelta;

// What the default preference file holds, in the form it is written in. Made under the
// store's lock from the store's own objects; or the writer's copy of them, which the writer
// brings up to date with what each edit changed and writes on its own thread while the
// store's owner goes on changing the store's objects in place.
class PreferencesSnapshot : public PreferencesLookup {
public:
    // Empty.
    PreferencesSnapshot() = default;
    // Shares the profiles and macros with whoever holds them.
    PreferencesSnapshot(std::string comment, ProfileMap profiles, MacroMap macros,
                        ApplicationContextMap contexts);

    // Takes the delta's entries in place of its own, and drops those the delta removes.
    void apply(PreferencesDelta delta);

    // The default file's document.
    nlohmann::json document() const;
    // The default file's text, dumpJsonText(document(), 2), made without holding the whole
    // document at once. sizeHint: about how long it will be, so that it grows only once.
    std::string text(std::size_t sizeHint) const;

    // The actions of the snapshot name its own macros and configurations, not the store's
    // as they are by the time it is written.
    std::string macroKey(const std::string& macroName) const override;
    std::string macroName(const std::string& macroKey) const override;
    ApplicationContextConfiguration applicationContextConfiguration(
        const std::string& configName) const override;
    ApplicationContextConfiguration findApplicationContextConfiguration(
        const std::string& programPath) const override;

private:
    template <typename Sink>
    void writeDocument(Sink& sink) const;

    std::string comment_;
    ProfileMap profiles_;
    MacroMap macros_;
    ApplicationContextMap contexts_;
};
