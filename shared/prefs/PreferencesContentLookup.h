#pragma once

#include <string>

#include "shared/prefs/NameIndex.h"
#include "shared/prefs/PreferencesLookup.h"
#include "shared/prefs/PreferencesSnapshot.h"

// The lookups of a store's content, without the store's lock: the store answers through it
// under its lock, and the threads that read a load's lists through it while the loading
// thread holds the lock and changes nothing.
class PreferencesContentLookup : public PreferencesLookup {
public:
    PreferencesContentLookup(const ApplicationContextMap& contexts, const MacroMap& macros,
                             const NameIndex& macroKeysByName, const NameIndex& contextNamesByPath);

    std::string macroKey(const std::string& macroName) const override;
    std::string macroName(const std::string& macroKey) const override;
    ApplicationContextConfiguration applicationContextConfiguration(
        const std::string& configName) const override;
    ApplicationContextConfiguration findApplicationContextConfiguration(
        const std::string& programPath) const override;

    // The lookups by key, for any content: the name of the macro under the key, "" when
    // none; the configuration of the name, the empty one when none.
    static std::string macroNameIn(const MacroMap& macros, const std::string& macroKey);
    static ApplicationContextConfiguration contextIn(const ApplicationContextMap& contexts,
                                                     const std::string& configName);

private:
    const ApplicationContextMap& contexts_;
    const MacroMap& macros_;
    const NameIndex& macroKeysByName_;
    const NameIndex& contextNamesByPath_;
};
