#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/prefs/ApplicationContextConfiguration.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/MacroPreference.h"
#include "shared/prefs/PreferencesLookup.h"
#include "shared/prefs/ProfilePreference.h"

// Reads the elements of one of the default file's lists into the preferences they describe,
// on a few threads at once: building and reading a large file's elements is most of its
// load. The entries come back in the list's order, each with the lines its reading logged,
// so that the store takes them, and logs, as a reading of one after the other would.
class PreferenceListReader {
public:
    enum class List { Contexts, Macros, Profiles };

    struct Entry {
        // Set by the list's kind; none when the element is no valid entry.
        std::optional<ApplicationContextConfiguration> context;
        std::shared_ptr<MacroPreference> macro;
        std::shared_ptr<ProfilePreference> profile;
        // Actions that the element lists and the profile does not hold: invalid, or sharing
        // a key with another.
        std::size_t droppedActions = 0;
        std::vector<LogManager::HeldLine> log;
        // What reading the element threw, for the store to throw when it takes the entry.
        std::exception_ptr failure;
        // Its reading looked a macro up by name: an entry of the list of macros may name one
        // before it, which the other threads could not find.
        bool askedForMacro = false;
    };

    // Hands the element of the index to use; called on several threads at once.
    using Elements = std::function<void(std::size_t index,
                                        const std::function<void(const nlohmann::json&)>& use)>;

    // lookup: what the entries' actions name, for every thread; nothing changes it meanwhile.
    static std::vector<Entry> read(List list, std::size_t count, const Elements& elements,
                                   const PreferencesLookup& lookup);
    // The entry of the index read on the calling thread, with its lookup.
    static Entry readNow(List list, std::size_t index, const Elements& elements);

private:
    static void readInto(List list, std::size_t index, const Elements& elements, Entry& entry);
    static void readEntry(List list, const nlohmann::json& element, Entry& entry);
    static std::shared_ptr<ProfilePreference> readProfile(const nlohmann::json& element,
                                                          std::size_t& dropped);
};
