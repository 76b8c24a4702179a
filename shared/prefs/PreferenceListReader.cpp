/*
 * Reads the entries of one preference list (application contexts, macros or profiles) from their
 * JSON elements into Entry records, spread over several threads. Each worker takes the next index
 * from a shared atomic counter. It installs a NotingLookup for its thread so that macro lookups by
 * name are noted per entry. It also holds its log lines in the entry instead of logging them.
 * Exceptions are caught and kept per entry, which leaves the caller to report failures and log
 * held lines in list order.
 */
#include "shared/prefs/PreferenceListReader.h"

#include <atomic>
#include <utility>

#include "shared/prefs/NameTables.h"
#include "shared/prefs/ParallelWork.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferencesStore.h"

namespace {

// A profile without a device type would be written with the type "all", which no reader
// accepts: it is read as one of the type its model belongs to.
std::shared_ptr<ProfilePreference> readTypedProfile(const nlohmann::json& element) {
    auto profile = std::make_shared<ProfilePreference>();
    if (!profile->fromJson(element)) {
        return nullptr;
    }
    // Only a profile with device type 0 whose model belongs to the Whirlen type is read again. Any
    // other is returned as parsed.
    if (profile->deviceType() != 0 ||
        !isModelOfDeviceType(kWhirlenDeviceType, static_cast<int32_t>(profile->deviceModel()))) {
        return profile;
    }
    // The element is copied and given that type's name, then parsed into a fresh profile. The
    // second parse's result is not checked here, and readProfile's validity check judges it
    // instead.
    nlohmann::json typed = element;
    setPreferenceJsonString(typed, PreferenceJsonKey::DeviceType,
                            deviceTypeName(kWhirlenDeviceType));
    profile = std::make_shared<ProfilePreference>();
    profile->fromJson(typed);
    return profile;
}

// Fewer actions than the element lists: some were invalid or shared a key.
std::size_t droppedActions(const nlohmann::json& element, const ProfilePreference& profile) {
    const nlohmann::json* actions = preferenceJsonValue(PreferenceJsonKey::Actions, element);
    // Example: 5 listed actions read into a profile holding 3 give 2. When the profile holds as
    // many or more, the result is 0 rather than an unsigned wrap.
    if (actions == nullptr || !actions->is_array() || actions->size() <= profile.actions().size()) {
        return 0;
    }
    return actions->size() - profile.actions().size();
}

// The fewest entries of a list for each thread that reads it.
constexpr std::size_t kEntriesPerThread = 8;

// Passes the lookups on, noting whether the entry being read has asked for a macro by name
// since the last look.
class NotingLookup : public PreferencesLookup {
public:
    explicit NotingLookup(const PreferencesLookup& lookup) : lookup_(lookup) {}

    // Reads and resets the flag, so each call covers only what was asked since the one before.
    bool askedForMacro() { return std::exchange(askedForMacro_, false); }

    std::string macroKey(const std::string& macroName) const override {
        // It is mutable because lookups are const. Each worker owns its NotingLookup, so the plain
        // bool is never shared between threads.
        askedForMacro_ = true;
        return lookup_.macroKey(macroName);
    }
    std::string macroName(const std::string& macroKey) const override {
        return lookup_.macroName(macroKey);
    }
    ApplicationContextConfiguration applicationContextConfiguration(
        const std::string& configName) const override {
        return lookup_.applicationContextConfiguration(configName);
    }
    ApplicationContextConfiguration findApplicationContextConfiguration(
        const std::string& programPath) const override {
        return lookup_.findApplicationContextConfiguration(programPath);
    }

private:
    const PreferencesLookup& lookup_;
    mutable bool askedForMacro_ = false;
};

}  // namespace

std::vector<PreferenceListReader::Entry> PreferenceListReader::read(
    List list, std::size_t count, const Elements& elements, const PreferencesLookup& lookup) {
    std::vector<Entry> entries(count);
    // Each next++ hands out a distinct index, so each entry is written by one thread only. The
    // vector is sized up front, so the threads need no lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        NotingLookup noting(lookup);
        // The thread's previous lookup is put back afterwards, which matters on the calling thread
        // that also runs this work.
        const PreferencesLookup* outer = PreferencesLookup::installForThread(&noting);
        for (std::size_t index = next++; index < count; index = next++) {
            Entry& entry = entries[index];
            readInto(list, index, elements, entry);
            // The flag is read right after each entry, so it belongs to that entry alone.
            entry.askedForMacro = noting.askedForMacro();
        }
        PreferencesLookup::installForThread(outer);
    };
    ParallelWork::run(ParallelWork::threadsFor(count, kEntriesPerThread), work);
    return entries;
}

PreferenceListReader::Entry PreferenceListReader::readNow(List list, std::size_t index,
                                                          const Elements& elements) {
    Entry entry;
    readInto(list, index, elements, entry);
    return entry;
}

void PreferenceListReader::readInto(List list, std::size_t index, const Elements& elements,
                                    Entry& entry) {
    // Lines are held in the entry while it is read. The holder the thread had before is restored
    // afterwards.
    std::vector<LogManager::HeldLine>* logged = LogManager::holdLinesOfThread(&entry.log);
    try {
        // Any exception, including one from the elements callback, stays in the entry instead of
        // leaving a jthread, where it would terminate the program.
        elements(index, [&](const nlohmann::json& element) { readEntry(list, element, entry); });
    } catch (...) {
        entry.failure = std::current_exception();
    }
    LogManager::holdLinesOfThread(logged);
}

void PreferenceListReader::readEntry(List list, const nlohmann::json& element, Entry& entry) {
    switch (list) {
        case List::Contexts: {
            ApplicationContextConfiguration context;
            // A context that is not an object, fails to parse or has no config name leaves the
            // entry's context empty.
            if (element.is_object() && context.fromJson(element) && !context.configName().empty()) {
                entry.context = std::move(context);
            }
            break;
        }
        case List::Macros: {
            auto macro = std::make_shared<MacroPreference>();
            if (macro->fromJson(element) && macro->isValid()) {
                entry.macro = std::move(macro);
            }
            break;
        }
        case List::Profiles:
            // droppedActions is set only for a profile that passes readProfile's checks.
            entry.profile = readProfile(element, entry.droppedActions);
            break;
    }
}

std::shared_ptr<ProfilePreference> PreferenceListReader::readProfile(const nlohmann::json& element,
                                                                     std::size_t& dropped) {
    auto profile = readTypedProfile(element);
    // A profile that failed to parse, is invalid, or whose model does not belong to its device
    // type gives no entry.
    if (!profile || !profile->isValid() ||
        !isModelOfDeviceType(static_cast<int32_t>(profile->deviceType()),
                             static_cast<int32_t>(profile->deviceModel()))) {
        return nullptr;
    }
    dropped = droppedActions(element, *profile);
    // The file has no member for the flag: the name carries it.
    profile->setDefault(profile->name() == kDefaultProfileName);
    return profile;
}
