/*
 * Answers the model's lookups from references to a store's maps and name indexes, which it neither
 * copies nor locks. The caller keeps them alive and unchanged for as long as the lookup is used.
 * Lookups by key go straight to the maps, and lookups by name or path go through the indexes
 * first. The path search falls back to a walk over every configuration. The static helpers are
 * shared with the snapshot's own lookups.
 */
#include "shared/prefs/PreferencesContentLookup.h"

PreferencesContentLookup::PreferencesContentLookup(const ApplicationContextMap& contexts,
                                                   const MacroMap& macros,
                                                   const NameIndex& macroKeysByName,
                                                   const NameIndex& contextNamesByPath)
    : contexts_(contexts),
      macros_(macros),
      macroKeysByName_(macroKeysByName),
      contextNamesByPath_(contextNamesByPath) {}

std::string PreferencesContentLookup::macroKey(const std::string& macroName) const {
    // An empty name never yields a key, even if some macro's name is empty; a null pointer from
    // the index means no macro has that name.
    const std::string* key = macroName.empty() ? nullptr : macroKeysByName_.first(macroName);
    return key != nullptr ? *key : std::string();
}

std::string PreferencesContentLookup::macroName(const std::string& macroKey) const {
    return macroNameIn(macros_, macroKey);
}

ApplicationContextConfiguration PreferencesContentLookup::applicationContextConfiguration(
    const std::string& configName) const {
    return contextIn(contexts_, configName);
}

std::string PreferencesContentLookup::macroNameIn(const MacroMap& macros,
                                                  const std::string& macroKey) {
    const auto found = macros.find(macroKey);
    // The found entry is dereferenced, so no macro may be held as null under its key.
    return found != macros.end() ? found->second->name() : std::string();
}

ApplicationContextConfiguration PreferencesContentLookup::contextIn(
    const ApplicationContextMap& contexts, const std::string& configName) {
    const auto found = contexts.find(configName);
    return found != contexts.end() ? found->second : ApplicationContextConfiguration();
}

ApplicationContextConfiguration PreferencesContentLookup::findApplicationContextConfiguration(
    const std::string& programPath) const {
    if (const std::string* exact = contextNamesByPath_.first(programPath)) {
        // at() throws when the index names a configuration the map lacks, so the index and the map
        // must be kept in step.
        return contexts_.at(*exact);
    }
    // A path that occurs in the empty text is empty itself, and would have matched exactly.
    if (programPath.empty()) {
        return {};
    }
    // Walks in ConfigName order and returns the first configuration whose path occurs in
    // programPath. With "a" for "/bin" and "b" for "/bin/tool", "/usr/bin/tool" gets "a". A
    // configuration with an empty path matches every non-empty path.
    for (const auto& [name, context] : contexts_) {
        if (programPath.find(context.programContextPath()) != std::string::npos) {
            return context;
        }
    }
    return {};
}
