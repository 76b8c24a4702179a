// The JSON form of PreferencesStore's two files: merging a default-file
// document, writing one, and reading the profile-bind document. The files
// themselves and the store's lifecycle are in PreferencesStore.cpp.
#include <exception>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "shared/prefs/FileUtils.h"
#include "shared/prefs/JsonListStream.h"
#include "shared/prefs/JsonText.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferenceListReader.h"
#include "shared/prefs/PreferencesStore.h"

namespace {

LogManager& logger() {
    return LogManager::instance();
}

// Copies the key's name into a std::string so that callers can pass its c_str() to the
// printf-style log calls.
std::string keyName(PreferenceJsonKey key) {
    return std::string(preferenceJsonKeyName(key));
}

// The array member; nullptr when there is none. A member that is present but not an array
// is logged and counted as skipped.
const nlohmann::json* listOf(const nlohmann::json& document, PreferenceJsonKey key,
                             std::size_t& skipped) {
    const nlohmann::json* array = preferenceJsonValue(key, document);
    // An absent member returns nullptr without being counted. Only a member of the wrong type adds
    // one to skipped.
    if (array == nullptr || array->is_array()) {
        return array;
    }
    logger().log('E', "Ignored %s: not an array", keyName(key).c_str());
    ++skipped;
    return nullptr;
}

// Logs the kind of rejection, the zero-based index and the list name, then counts one skip. Each
// rejected entry therefore adds exactly one to the merge's skipped total.
void skipEntry(const char* what, PreferenceJsonKey key, std::size_t index, std::size_t& skipped) {
    logger().log('W', "Ignored %s entry %zu of %s", what, index, keyName(key).c_str());
    ++skipped;
}

// What reading the entry logged, as if it were read now; what it threw, thrown now.
void replayReading(const PreferenceListReader::Entry& entry) {
    for (const LogManager::HeldLine& line : entry.log) {
        logger().logHeld(line);
    }
    // The rethrown exception leaves the merge loop. In mergeDocument it reaches the catch, which
    // returns a result that is not accepted. Lists and entries merged before it stay stored.
    if (entry.failure) {
        std::rethrow_exception(entry.failure);
    }
}

// The three lists of the default file, in the order in which they are read.
constexpr PreferenceJsonKey kListKeys[] = {PreferenceJsonKey::AppContextConfigurations,
                                           PreferenceJsonKey::Macros,
                                           PreferenceJsonKey::ProfilesPreferences};

// Any key other than the first two, ProfilesPreferences included, maps to the Profiles reader.
PreferenceListReader::List listKind(PreferenceJsonKey key) {
    switch (key) {
        case PreferenceJsonKey::AppContextConfigurations:
            return PreferenceListReader::List::Contexts;
        case PreferenceJsonKey::Macros:
            return PreferenceListReader::List::Macros;
        default:
            return PreferenceListReader::List::Profiles;
    }
}

// The list's elements: the document's array or, with a stream, the elements it noted in its
// source.
std::pair<std::size_t, PreferenceListReader::Elements> listElements(PreferenceJsonKey key,
                                                                    const nlohmann::json& array,
                                                                    const JsonListStream* stream) {
    using Use = std::function<void(const nlohmann::json&)>;
    // The returned function captures the array by reference, so the array must outlive every call
    // to it.
    if (stream == nullptr) {
        return {array.size(), [&array](std::size_t index, const Use& use) { use(array[index]); }};
    }
    const std::vector<JsonListStream::Element>& elements = stream->elements(keyName(key));
    // Here the stream and its element vector are captured. Each call builds the element's JSON
    // from the stream anew, so the stream must outlive the returned function.
    return {elements.size(), [stream, &elements](std::size_t index, const Use& use) {
                use(stream->build(elements[index]));
            }};
}

// An entry with some actions dropped is still kept, and each dropped action counts as one skip.
// Keys are unique by try_emplace, so the first entry of a key wins. For example, if entries 0 and
// 2 share a key, entry 2 is logged as a duplicate and skipped grows by one.
void mergeProfile(const PreferenceListReader::Entry& entry, std::size_t index, ProfileMap& profiles,
                  std::size_t& skipped) {
    const auto key = PreferenceJsonKey::ProfilesPreferences;
    replayReading(entry);
    if (!entry.profile) {
        skipEntry("invalid", key, index, skipped);
        return;
    }
    if (entry.droppedActions != 0) {
        logger().log('W', "Ignored %zu actions of entry %zu of %s", entry.droppedActions, index,
                     keyName(key).c_str());
        skipped += entry.droppedActions;
    }
    if (!profiles.try_emplace(entry.profile->key(), entry.profile).second) {
        skipEntry("duplicate", key, index, skipped);
    }
}

}  // namespace

// Merges on top of the current content, without a stream, and reports only whether the document
// was accepted.
bool PreferencesStore::fromJson(const nlohmann::json& document) {
    return mergeDocument(document, false).accepted;
}

std::vector<std::string> PreferencesStore::listNames() {
    std::vector<std::string> names;
    for (const PreferenceJsonKey key : kListKeys) {
        names.push_back(keyName(key));
    }
    return names;
}

// The version is checked before anything is cleared, so a document that is not an object or has a
// bad version leaves the content untouched.
PreferencesStore::MergeResult PreferencesStore::mergeDocument(const nlohmann::json& document,
                                                              bool replace,
                                                              const JsonListStream* stream) {
    std::lock_guard lock(dataLock_);
    MergeResult result;
    const std::optional<Version> version = readVersion(document);
    if (!version) {
        return result;
    }
    try {
        if (replace) {
            clearContent();
        }
        version_ = *version;
        readComment(document);
        ListMerge merge;
        // Profiles' actions name contexts and macros, so those come first.
        for (const PreferenceJsonKey key : kListKeys) {
            mergeList(key, document, stream, merge);
        }
        // Profiles are gathered in the merge and stored only after every list has been read. On a
        // key already stored, tryEmplace keeps the stored profile.
        for (auto& [key, profile] : merge.profiles) {
            profiles_.tryEmplace(key, profile);
        }
        // The count is taken before the bind file is read, so skips in the bind file are not part
        // of it.
        result.skipped = merge.skipped;
        // Runs after the profiles are stored, because a binding is kept only when its profile key
        // is in profiles_.
        loadProfileBind();
    } catch (const std::exception& error) {
        logger().log('E', "Error merging preferences: %s", error.what());
        return result;
    }
    result.accepted = true;
    return result;
}

PreferencesStore::MergeResult PreferencesStore::mergeSource(const JsonSource& source,
                                                            const JsonText& outline,
                                                            const JsonListStream& stream,
                                                            bool replace) {
    // The document keeps only the last of a repeated member.
    if (stream.listRepeated()) {
        return mergeDocument(parseJsonSource(source, nullptr).value, replace);
    }
    // Otherwise the outline's value is merged, with its lists' elements built from the stream.
    return mergeDocument(outline.value, replace, &stream);
}

const PreferencesLookup& PreferencesStore::readersLookup() const {
    // The readers' threads cannot take the data lock, which the thread they read for holds
    // while they read and changes nothing.
    const PreferencesLookup& current = PreferencesLookup::current();
    // Compares the address of the current lookup with this store viewed as a PreferencesLookup.
    // When they are the same, the store's own contentLookup_ is returned instead.
    return &current == static_cast<const PreferencesLookup*>(this) ? contentLookup_ : current;
}

void PreferencesStore::mergeList(PreferenceJsonKey key, const nlohmann::json& document,
                                 const JsonListStream* stream, ListMerge& merge) {
    const nlohmann::json* array = listOf(document, key, merge.skipped);
    if (array == nullptr) {
        return;
    }
    const PreferenceListReader::List list = listKind(key);
    // A stream is null when the document was parsed whole, and then the elements come from the
    // array itself.
    const auto [count, elements] = listElements(key, *array, stream);
    // Every entry of the list is read before any is merged. The merge then goes in index order, so
    // its logs and skip counts follow the source order.
    std::vector<PreferenceListReader::Entry> entries =
        PreferenceListReader::read(list, count, elements, readersLookup());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        PreferenceListReader::Entry& entry = entries[index];
        switch (list) {
            case PreferenceListReader::List::Contexts:
                mergeContext(entry, index, merge);
                break;
            case PreferenceListReader::List::Macros:
                // Its steps may run a macro before it, which is taken only now.
                if (entry.askedForMacro) {
                    // readNow re-reads the single element after every earlier macro of this list
                    // has been inserted.
                    entry = PreferenceListReader::readNow(list, index, elements);
                }
                mergeMacro(entry, index, merge);
                break;
            case PreferenceListReader::List::Profiles:
                mergeProfile(entry, index, merge.profiles, merge.skipped);
                break;
        }
    }
}

// Both version members must be readable as 32-bit integers. For example, 1.0 and 3.7 pass, while
// 0.5 (major below 1) and 2.-1 (negative minor) are rejected with nothing changed.
std::optional<PreferencesStore::Version> PreferencesStore::readVersion(
    const nlohmann::json& document) const {
    if (!document.is_object()) {
        logger().log('E', "Preference document is not a JSON object");
        return std::nullopt;
    }
    Version version;
    for (const auto& [key, field] : {std::pair{PreferenceJsonKey::MajorVersion, &version.major},
                                     std::pair{PreferenceJsonKey::MinorVersion, &version.minor}}) {
        if (!readPreferenceJsonInt32(document, key, *field)) {
            logger().log('E', "Error finding %s", keyName(key).c_str());
            return std::nullopt;
        }
    }
    if (version.major < 1 || version.minor < 0) {
        logger().log('E', "Unsupported preference file version %d.%d", version.major,
                     version.minor);
        return std::nullopt;
    }
    return version;
}

void PreferencesStore::readComment(const nlohmann::json& document) {
    // A missing or unreadable comment is only logged, and the merge goes on.
    if (!readPreferenceJsonString(document, PreferenceJsonKey::Comment, comment_)) {
        logger().log('E', "Error finding %s", keyName(PreferenceJsonKey::Comment).c_str());
    }
}

void PreferencesStore::mergeContext(const PreferenceListReader::Entry& entry, std::size_t index,
                                    ListMerge& merge) {
    const auto key = PreferenceJsonKey::AppContextConfigurations;
    replayReading(entry);
    if (!entry.context) {
        skipEntry("invalid", key, index, merge.skipped);
        return;
    }
    // contextNames holds only the names seen in this merge. A repeat within the document counts as
    // a skip, but, unlike a macro, it is still stored below.
    if (!merge.contextNames.insert(entry.context->configName()).second) {
        skipEntry("an earlier entry of the name of", key, index, merge.skipped);
    }
    // The last one of a name wins, also over one already stored.
    storeContext(*entry.context);
}

void PreferencesStore::mergeMacro(const PreferenceListReader::Entry& entry, std::size_t index,
                                  ListMerge& merge) {
    const auto key = PreferenceJsonKey::Macros;
    replayReading(entry);
    if (!entry.macro) {
        skipEntry("invalid", key, index, merge.skipped);
        return;
    }
    // A repeated key counts as a skip. insertMacro then leaves the earlier macro in place and does
    // not index the later one.
    if (!merge.macroKeys.insert(entry.macro->key()).second) {
        skipEntry("duplicate", key, index, merge.skipped);
    }
    // The first one of a key wins, also when it is already stored.
    insertMacro(entry.macro);
}

// Does the profile pass of a merge into a fresh map, without a stream and without touching
// profiles_. Dropped actions, duplicates and a list of the wrong type all add to the caller's
// skipped.
ProfileMap PreferencesStore::readProfiles(const nlohmann::json& document,
                                          std::size_t& skipped) const {
    const auto key = PreferenceJsonKey::ProfilesPreferences;
    ProfileMap profiles;
    const nlohmann::json* array = listOf(document, key, skipped);
    if (array == nullptr) {
        return profiles;
    }
    const auto [count, elements] = listElements(key, *array, nullptr);
    const std::vector<PreferenceListReader::Entry> entries = PreferenceListReader::read(
        PreferenceListReader::List::Profiles, count, elements, readersLookup());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        mergeProfile(entries[index], index, profiles, skipped);
    }
    return profiles;
}

PreferencesSnapshot PreferencesStore::snapshot() const {
    std::lock_guard lock(dataLock_);
    // Built under the lock, so its comment, profiles, macros and contexts come from one consistent
    // state.
    return PreferencesSnapshot(comment_, profiles_.entries(), macros_.entries(), contexts_);
}

nlohmann::json PreferencesStore::toJson() const {
    std::lock_guard lock(dataLock_);
    return snapshot().document();
}

std::string PreferencesStore::defaultFileText() const {
    std::lock_guard lock(dataLock_);
    // A file changes little between saves: the last one's size plus some.
    std::string text = snapshot().text(lastTextSize_ + lastTextSize_ / 8);
    lastTextSize_ = text.size();
    return text;
}

void PreferencesStore::loadProfileBind() {
    std::lock_guard lock(dataLock_);
    // An empty path is logged, and no bindings are read.
    const std::string path = paths().profileBindFile;
    if (path.empty()) {
        logger().log('E', "Invalid profile bind path");
        return;
    }
    // Before the read: a file written meanwhile does not pass for the one read.
    {
        std::lock_guard saving(saveLock_);
        bindFileStamp_ = fileStamp(path);
    }
    const JsonText text = readJsonFile(path);
    if (text.status == JsonTextStatus::Unreadable) {
        logger().log('E', "Error loading profile bind file: %s", path.c_str());
        // markDamaged is told whether the file exists, so a bind file that is simply absent is
        // told apart from one that cannot be read.
        markDamaged(path, fileExists(path));
        return;
    }
    if (!text.usable()) {
        logger().log('E', "Error parse profile bind file: %s", path.c_str());
        markDamaged(path, true);
        return;
    }
    // Only a ProfileBind member of the wrong type adds to skipped. Invalid elements are dropped
    // without being counted.
    std::size_t skipped = 0;
    const nlohmann::json* array = listOf(text.value, PreferenceJsonKey::ProfileBind, skipped);
    // Ranges over a temporary empty array when the member is absent, so the loop body runs zero
    // times.
    for (const nlohmann::json& element : array != nullptr ? *array : nlohmann::json::array()) {
        std::string deviceId;
        std::string profileKey;
        // An element is kept only when both ids read as strings, the device id is non-empty, and
        // the profile key is stored. A later element for the same device overwrites an earlier
        // one. Existing bindings are not cleared first.
        if (readPreferenceJsonString(element, PreferenceJsonKey::DeviceID, deviceId) &&
            readPreferenceJsonString(element, PreferenceJsonKey::ProfileID, profileKey) &&
            !deviceId.empty() && profiles_.count(profileKey) != 0) {
            bindings_.insert_or_assign(deviceId, profileKey);
        }
    }
    // The file is flagged when the list had the wrong type or when its status is anything other
    // than Parsed.
    markDamaged(path, skipped != 0 || text.status != JsonTextStatus::Parsed);
}

nlohmann::json PreferencesStore::profileBindToJson() const {
    std::lock_guard lock(dataLock_);
    nlohmann::json array = nlohmann::json::array();
    // Elements follow bindings_' iteration order, one object per device with its two id strings.
    for (const auto& [deviceId, profileKey] : bindings_) {
        nlohmann::json element = nlohmann::json::object();
        setPreferenceJsonString(element, PreferenceJsonKey::DeviceID, deviceId);
        setPreferenceJsonString(element, PreferenceJsonKey::ProfileID, profileKey);
        array.push_back(std::move(element));
    }
    nlohmann::json document = nlohmann::json::object();
    setPreferenceJsonValue(document, PreferenceJsonKey::ProfileBind, std::move(array));
    return document;
}
