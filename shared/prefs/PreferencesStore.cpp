/*
 * Handles the preferences store's files: loading the default, bind and backup files under
 * dataLock_, moving damaged files aside before writing over them, and saving either directly or
 * through a writer thread. The writer thread applies deltas to its own snapshot before writing
 * from it. saveLock_ guards what that thread and the editing thread share: whether each file is
 * behind, the stamps last recorded, the queued save and the finished saves awaiting delivery. Each
 * store registers itself as the model's lookup for as long as it is alive.
 */
#include "shared/prefs/PreferencesStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "shared/prefs/AtomicWrite.h"
#include "shared/prefs/FileUtils.h"
#include "shared/prefs/JsonListStream.h"
#include "shared/prefs/JsonText.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/Paths.h"

namespace {

constexpr uint32_t kDeviceModels[] = {1, 2};
// Preference files are ordinary user files.
constexpr mode_t kPreferenceFileMode = 0644;
constexpr const char* kDamagedSuffix = ".damaged";
// Bounds the search for a free name beside a damaged file.
constexpr int kMaxDamagedCopies = 1000;

// Attempt 0 gives path + ".damaged" and attempt 2 gives path + ".damaged.2".
std::string damagedCopyName(const std::string& path, int attempt) {
    std::string name = path + kDamagedSuffix;
    if (attempt > 0) {
        name += "." + std::to_string(attempt);
    }
    return name;
}

// Nothing at all under the name, not even a dangling link.
bool pathIsFree(const std::string& path) {
    struct stat status {};
    // Any lstat failure other than ENOENT, such as EACCES, counts as taken, so no name is chosen
    // that might already hold something.
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The first free name beside a damaged file; empty when there is none.
std::string freeDamagedCopyName(const std::string& path) {
    // Tries at most kMaxDamagedCopies names, from ".damaged" up to ".damaged.999".
    for (int attempt = 0; attempt < kMaxDamagedCopies; ++attempt) {
        std::string aside = damagedCopyName(path, attempt);
        if (pathIsFree(aside)) {
            return aside;
        }
    }
    return {};
}

bool hasJsonExtension(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    // Only these two spellings count; a file ending in ".Json" is not loaded.
    return extension == ".json" || extension == ".JSON";
}

// The stores that are alive, newest last. The newest one is the model's
// lookup, and when it goes the one before it takes over, so the model never
// asks a store that no longer exists.
struct LiveStores {
    std::mutex lock;
    std::vector<const PreferencesLookup*> stores;
};

LiveStores& liveStores() {
    static LiveStores live;
    return live;
}

void registerLookup(const PreferencesLookup* store) {
    LiveStores& live = liveStores();
    std::lock_guard lock(live.lock);
    // The newest store becomes the lookup for every thread, over any older store still alive.
    live.stores.push_back(store);
    PreferencesLookup::install(store);
}

void unregisterLookup(const PreferencesLookup* store) {
    LiveStores& live = liveStores();
    std::lock_guard lock(live.lock);
    // std::erase drops every occurrence of the store; the lookup falls back to the newest
    // survivor, or to the empty lookup when no store is left.
    std::erase(live.stores, store);
    PreferencesLookup::install(live.stores.empty() ? nullptr : live.stores.back());
}

}  // namespace

PreferencesStore& PreferencesStore::instance() {
    static PreferencesStore store;
    return store;
}

PreferencesStore::PreferencesStore() {
    registerLookup(this);
}

PreferencesStore::PreferencesStore(PreferencesStorePaths paths) : fixedPaths_(std::move(paths)) {
    registerLookup(this);
}

PreferencesStore::~PreferencesStore() {
    writer_.stop();
    unregisterLookup(this);
}

PreferencesStorePaths PreferencesStore::paths() const {
    if (fixedPaths_) {
        return *fixedPaths_;
    }
    // Without fixed paths, each call asks again for the current default locations.
    return {defaultPreferencesFilePath(), profileBindFilePath(), backupPreferencesFilePath()};
}

void PreferencesStore::load() {
    loadWithoutNotice();
    notifySubscribers();
}

void PreferencesStore::loadWithoutNotice() {
    // A file being written would pass for another program's.
    writer_.waitIdle();
    std::lock_guard lock(dataLock_);
    const PreferencesStorePaths files = paths();
    // A pending replace applies to this load only, and is cleared even when unsaved edits are kept
    // and nothing is read.
    const bool replace = std::exchange(replacePending_, false);
    if (!keepsUnsavedEdits(files.defaultFile)) {
        // Taken before the read: a file written meanwhile does not pass for the one read.
        std::optional<FileStamp> read = fileStamp(files.defaultFile);
        bool merged = loadPass({files.defaultFile}, replace);
        // Only a missing file is healed; a damaged one is kept for the user.
        if (!merged && !fileExists(files.defaultFile) && restoreBackup().isSaved()) {
            // Stamped again, because the restored file is new and the earlier stamp was taken when
            // there was no file.
            read = fileStamp(files.defaultFile);
            merged = loadPass({files.defaultFile}, replace);
        }
        if (merged) {
            // What was not saved gives way to the file's content.
            std::lock_guard saving(saveLock_);
            // Set under saveLock_, which the save thread also takes when it records its results.
            defaultFileBehind_ = false;
            defaultFileStamp_ = read;
        }
    }
    // Runs even when nothing was read, so the default profiles, the bindings, the factory profiles
    // and the writer's copy follow every load.
    completeLoad(files);
}

void PreferencesStore::completeLoad(const PreferencesStorePaths& files) {
    ensureDefaultProfile();
    // Again, for the "default" profiles just added.
    loadProfileBind();
    // The backup file's profiles become the factory profiles; the result is empty when the backup
    // is missing or unreadable.
    factoryProfiles_ = loadProfilesFromFile(files.backupFile);
    // Comes last, so the writer's copy includes every change this load made.
    giveWriterCopy();
}

// Edits that could not be saved are newer than the file they were made over, unless
// another program has written the file since.
bool PreferencesStore::keepsUnsavedEdits(const std::string& path) {
    std::lock_guard saving(saveLock_);
    if (!defaultFileBehind_) {
        return false;
    }
    // An equal stamp means the file is still the one the failed save was made over. A missing file
    // matches only if the recorded stamp was also none.
    if (fileStamp(path) == defaultFileStamp_) {
        LogManager::instance().log('W', "Keeping the changes that could not be saved to %s",
                                   path.c_str());
        return true;
    }
    LogManager::instance().log('W', "%s has changed since changes could not be saved to it",
                               path.c_str());
    return false;
}

void PreferencesStore::noteDefaultFileSaved(const std::string& path, const SaveResult& saved) {
    std::lock_guard saving(saveLock_);
    // A held save makes the file current; a failed one keeps the old stamp, which
    // keepsUnsavedEdits compares against.
    if (saved.held()) {
        defaultFileBehind_ = false;
        defaultFileStamp_ = fileStamp(path);
    } else {
        defaultFileBehind_ = true;
    }
}

EditResult PreferencesStore::reload(bool restore) {
    {
        std::lock_guard lock(dataLock_);
        // The next load, whether here or later, replaces the content instead of merging into it.
        replacePending_ = true;
    }
    if (!restore) {
        // Nothing is loaded now; the replacement waits for the next load.
        return EditResult::taken();
    }
    const EditResult reset = restoreBackup();
    // saveFailed is false both for a held restore and for a refusal, and both load the default
    // file as it now stands.
    if (!reset.saveFailed()) {
        // Without a backup the user's file stays, and is loaded again.
        load();
        return reset;
    }
    {
        // The reset is held as an edit whose save failed: in the store, and in the next
        // save that holds.
        std::lock_guard lock(dataLock_);
        const PreferencesStorePaths files = paths();
        // Reads the backup in place of the default file, which still holds the old content because
        // the write failed.
        loadPass({files.backupFile}, std::exchange(replacePending_, false));
        // Marks the default file as behind, so keepsUnsavedEdits keeps this content until the file
        // changes or a later save holds.
        noteDefaultFileSaved(files.defaultFile, *reset.save());
        completeLoad(files);
    }
    // Runs after the lock is released; subscribers hear of the new content before they hear that
    // it was not saved.
    notifySubscribers();
    subscribers_.notifyNotSaved(*reset.save());
    return reset;
}

bool PreferencesStore::loadPass(const std::vector<std::string>& files, bool replace) {
    bool merged = false;
    for (const std::string& path : files) {
        JsonListStream stream(listNames());
        const JsonSource source = readJsonSource(path);
        // The whole file is checked before anything of it is taken.
        const JsonText outline = stream.parse(source);
        // Every file is parsed, and an unreadable one is marked damaged, but once a file has
        // merged no later file is taken in: the first accepted file wins.
        if (!readable(path, outline) || merged) {
            continue;
        }
        const MergeResult result = mergeSource(source, outline, stream, replace);
        // skipped counts the elements left out. A file with one invalid profile is still taken but
        // marked damaged, so the next save moves it aside first.
        merged = result.accepted;
        // What a save drops or changes of the file is kept aside before it.
        markDamaged(path,
                    !merged || result.skipped != 0 || outline.status != JsonTextStatus::Parsed);
    }
    return merged;
}

// Logs why a file cannot be used and remembers an existing one as damaged.
bool PreferencesStore::readable(const std::string& path, const JsonText& text) {
    // Parsed and repaired text both count as readable; loadPass marks a repaired file damaged, not
    // this switch.
    switch (text.status) {
        case JsonTextStatus::Parsed:
            return true;
        case JsonTextStatus::RepairedUtf8:
            LogManager::instance().log('W', "Invalid UTF-8 replaced in %s", path.c_str());
            return true;
        case JsonTextStatus::Unreadable:
            LogManager::instance().log('E', "Error loading file: %s", path.c_str());
            break;
        case JsonTextStatus::TooDeep:
            LogManager::instance().log('E', "Error parse file: %s", path.c_str());
            LogManager::instance().log('E', "Nested deeper than %zu levels", kMaxJsonNesting);
            break;
        case JsonTextStatus::SyntaxError:
            LogManager::instance().log('E', "Error parse file: %s", path.c_str());
            break;
    }
    // For a missing file fileExists is false, so the mark is cleared and nothing is moved aside
    // later.
    markDamaged(path, fileExists(path));
    return false;
}

SaveResult PreferencesStore::save() {
    std::lock_guard lock(dataLock_);
    const std::string path = paths().defaultFile;
    const SaveResult saved = writeJsonFile(path);
    if (!saved.held()) {
        LogManager::instance().log('E', "Error saving to file action changes");
    }
    // A failed save marks the file as behind, so a later load keeps the store's content while the
    // file has not changed.
    noteDefaultFileSaved(path, saved);
    return saved;
}

SaveResult PreferencesStore::writeJsonFile(const std::string& path) {
    // Checked before any lock is taken; the failure carries ENOENT.
    if (path.empty()) {
        LogManager::instance().log('E', "Path where to save is empty!");
        return SaveResult::failed(path, ENOENT);
    }
    std::lock_guard lock(dataLock_);
    // After what the writer was given, which is older.
    writer_.waitIdle();
    std::string text = defaultFileText();
    // Ends with a newline, as the writer's saves do.
    text += '\n';
    return replaceFile(path, text);
}

SaveResult PreferencesStore::installDefaultFile(const std::string& text) {
    {
        std::lock_guard lock(dataLock_);
        writer_.waitIdle();
        const std::string path = paths().defaultFile;
        // The text is written as given, with no newline added; a damaged file at the path is moved
        // aside first.
        const SaveResult written = replaceFile(path, text);
        if (!written.held()) {
            return written;
        }
        noteDefaultFileSaved(path, written);
        // The load below replaces the content with the installed file instead of merging it in.
        replacePending_ = true;
    }
    load();
    // A default SaveResult means a held save, as replaceFile returns on success; the load's own
    // outcome is not reported.
    return {};
}

SaveResult PreferencesStore::saveProfileBind() {
    std::lock_guard lock(dataLock_);
    writer_.waitIdle();
    // The bind file is written as one line of JSON plus a newline, unlike the indented default
    // file.
    const SaveResult saved =
        replaceFile(paths().profileBindFile, dumpJsonText(profileBindToJson(), -1) + "\n");
    std::lock_guard saving(saveLock_);
    bindFileBehind_ = !saved.held();
    // A failed save keeps no stamp, so holdsFilesAsTheyStand answers false until the next held
    // save.
    bindFileStamp_ = saved.held() ? fileStamp(paths().profileBindFile) : std::nullopt;
    return saved;
}

bool PreferencesStore::holdsFilesAsTheyStand() const {
    std::lock_guard lock(dataLock_);
    const PreferencesStorePaths files = paths();
    std::lock_guard saving(saveLock_);
    // True only when no replace is pending, neither file is behind, a default-file stamp is known
    // and both files still carry their recorded stamps. A write of either file by another program
    // makes it false.
    return !replacePending_ && !defaultFileBehind_ && !bindFileBehind_ && defaultFileStamp_ &&
           fileStamp(files.defaultFile) == defaultFileStamp_ &&
           fileStamp(files.profileBindFile) == bindFileStamp_;
}

EditResult PreferencesStore::restoreBackup() {
    std::lock_guard lock(dataLock_);
    writer_.waitIdle();
    const PreferencesStorePaths files = paths();
    if (!fileExists(files.backupFile)) {
        LogManager::instance().log('E', "Pref backup file not found");
        return EditResult::refused(EditResult::Refusal::Missing);
    }
    std::string contents;
    if (!readWholeFile(files.backupFile, contents)) {
        LogManager::instance().log('E', "Error loading file: %s", files.backupFile.c_str());
        // A backup that exists but cannot be read is refused as missing too.
        return EditResult::refused(EditResult::Refusal::Missing);
    }
    // Copies the backup's bytes over the default file unchanged, moving a damaged file aside
    // first.
    const SaveResult restored = replaceFile(files.defaultFile, contents);
    if (restored.held()) {
        // The load that follows reads it.
        noteDefaultFileSaved(files.defaultFile, restored);
    }
    // A failed write is still reported as taken, carrying its save result; reload tells the two
    // apart with saveFailed.
    return EditResult::taken(restored);
}

ProfileMap PreferencesStore::loadProfilesFromFile(const std::string& path) {
    std::lock_guard lock(dataLock_);
    const JsonText text = readJsonFile(path);
    if (!readable(path, text)) {
        return {};
    }
    std::size_t skipped = 0;
    // The count of skipped profiles is dropped; factory profiles that fail to read are simply left
    // out.
    return readProfiles(text.value, skipped);
}

bool PreferencesStore::loadFiles(const std::vector<std::string>& files, bool notify) {
    bool merged = false;
    {
        std::lock_guard lock(dataLock_);
        if (files.empty()) {
            LogManager::instance().log('E', "Unable to load JSON from an empty path!");
            return false;
        }
        // Always merges into what is held, whatever replace is pending, and leaves that pending
        // request in place.
        merged = loadPass(files, false);
    }
    if (notify) {
        notifySubscribers();
    }
    return merged;
}

bool PreferencesStore::loadDirectory(const std::string& directory, bool notify) {
    if (directory.empty()) {
        LogManager::instance().log('E', "Invalid pref path");
        return false;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
        return false;
    }
    std::vector<std::string> files;
    // Stepping with an error code: the plain increment throws.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read is skipped: typeError is ignored and is_regular_file
        // returns false.
        if (entries->is_regular_file(typeError) && hasJsonExtension(entries->path())) {
            files.push_back(entries->path().string());
        }
    }
    // An error while stepping ends the list early, and the files found so far are still loaded; an
    // empty list is logged and loads nothing.
    return loadFiles(files, notify);
}

void PreferencesStore::notifySubscribers(const PreferencesChange& change) {
    subscribers_.notifyAll(change);
}

void PreferencesStore::setSavePoster(std::function<void(std::function<void()>)> post) {
    std::lock_guard saving(saveLock_);
    savePoster_ = std::move(post);
}

void PreferencesStore::deliverSaves() {
    std::vector<FinishedSave> finished;
    {
        std::lock_guard saving(saveLock_);
        // Swapped out under the lock and delivered without it, so saves that finish meanwhile wait
        // for the next call.
        finished.swap(finishedSaves_);
    }
    for (const FinishedSave& save : finished) {
        // Only failures reach subscribers, while every waiter is finished with the result, held or
        // not.
        if (!save.result.held()) {
            subscribers_.notifyNotSaved(save.result);
        }
        for (const std::shared_ptr<PendingSave>& pending : save.waiting) {
            pending->finish(save.result);
        }
    }
}

void PreferencesStore::waitForSaves() {
    // Waits until the writer thread is idle, then delivers what it finished on the calling thread,
    // without the poster.
    writer_.waitIdle();
    deliverSaves();
}

void PreferencesStore::queueSave(QueuedSave save) {
    std::lock_guard saving(saveLock_);
    if (save.writeDefault || save.bindText) {
        // Only a save that writes a file bumps the generation; a save that only carries a delta
        // keeps generation 0.
        save.generation = ++saveGeneration_;
    }
    // A file stays behind from the moment a write of it is asked for until a save of the latest
    // generation holds.
    defaultFileBehind_ = defaultFileBehind_ || save.writeDefault;
    bindFileBehind_ = bindFileBehind_ || save.bindText.has_value();
    if (!queuedSave_) {
        queuedSave_ = std::move(save);
        // One post per queued save: later saves fold into queuedSave_ until the writer takes it
        // out.
        writer_.post([this] { writeQueuedSave(); });
        return;
    }
    // Not begun yet: it writes what this one would, newer.
    QueuedSave& queued = *queuedSave_;
    // The newer delta is merged into the older one, so applying the result once equals applying
    // both in order.
    if (save.delta && queued.delta) {
        queued.delta->merge(std::move(*save.delta));
    } else if (save.delta) {
        queued.delta = std::move(save.delta);
    }
    queued.writeDefault = queued.writeDefault || save.writeDefault;
    if (save.bindText) {
        queued.bindText = std::move(save.bindText);
    }
    // A copy given after a load asks for no save of its own.
    queued.generation = std::max(queued.generation, save.generation);
    queued.waiting.insert(queued.waiting.end(), save.waiting.begin(), save.waiting.end());
}

void PreferencesStore::writeQueuedSave() {
    QueuedSave save;
    {
        std::lock_guard saving(saveLock_);
        // Once taken out, any later save starts a new queued save with a post of its own.
        save = std::move(*queuedSave_);
        queuedSave_.reset();
    }
    if (save.delta) {
        // The delta is applied even when nothing is written, so the copy is current for the next
        // save.
        writerCopy_.apply(std::move(*save.delta));
    }
    // A save that writes nothing records no finished save, so nothing is delivered for it.
    if (!save.writeDefault && !save.bindText) {
        return;
    }
    SaveResult saved;
    std::optional<FileStamp> defaultStamp;
    if (save.writeDefault) {
        // A file changes little between saves: the last one's size plus some.
        const std::size_t last = lastTextSize_;
        // Reserves one eighth more than the last text: after a text of 80000 bytes, 90000 are
        // reserved.
        std::string text = writerCopy_.text(last + last / 8);
        lastTextSize_ = text.size();
        text += '\n';
        saved = replaceFile(save.files.defaultFile, text);
        if (!saved.held()) {
            LogManager::instance().log('E', "Error saving to file action changes");
        }
        // Stamped whether or not the write held, but the stamp is kept below only when it held.
        defaultStamp = fileStamp(save.files.defaultFile);
    }
    SaveResult bind;
    if (save.bindText) {
        bind = replaceFile(save.files.profileBindFile, *save.bindText);
    }
    std::function<void(std::function<void()>)> post;
    {
        std::lock_guard saving(saveLock_);
        // latest means no save that writes was queued after this one. If generation 3 is written
        // while 4 waits, the file stays behind for 4 to write.
        const bool latest = save.generation == saveGeneration_;
        if (save.writeDefault && saved.held()) {
            defaultFileStamp_ = defaultStamp;
            defaultFileBehind_ = !latest;
        }
        if (save.bindText) {
            bindFileStamp_ = bind.held() ? fileStamp(save.files.profileBindFile) : std::nullopt;
            bindFileBehind_ = !bind.held() || !latest;
        }
        // A failed default-file write is what gets reported; otherwise the bind write's result,
        // which is a default held result when no bind text was written.
        finishedSaves_.push_back({saved.held() ? bind : saved, std::move(save.waiting)});
        // The poster is copied under the lock and called after the lock is released.
        post = savePoster_;
    }
    // Without the lock: the poster may wait, and the edits must not wait for it.
    if (post) {
        post([this, alive = std::weak_ptr<const bool>(alive_)] {
            // The weak pointer to alive_ skips delivery when the store is gone by the time the
            // posted call runs.
            if (alive.lock()) {
                deliverSaves();
            }
        });
    }
}

void PreferencesStore::subscribe(PreferencesUpdateSubscriber* subscriber) {
    subscribers_.add(subscriber);
}

void PreferencesStore::unsubscribe(PreferencesUpdateSubscriber* subscriber) {
    subscribers_.remove(subscriber);
}

void PreferencesStore::ensureDefaultProfile() {
    std::lock_guard lock(dataLock_);
    for (const uint32_t model : kDeviceModels) {
        auto profile = std::make_shared<ProfilePreference>(kWhirlenDeviceType, model);
        profile->setName(kDefaultProfileName);
        // The candidate is kept only when isNameTaken finds the default name free for it.
        if (isNameTaken(*profile, kDefaultProfileName)) {
            continue;
        }
        profile->setDefault(true);
        // insertOrAssign replaces any profile already held under the same key.
        profiles_.insertOrAssign(profile->key(), profile);
    }
}

// A write over a file that could not be used moves that file aside first, so
// that what the user had there survives for a repair.
SaveResult PreferencesStore::replaceFile(const std::string& path, const std::string& contents) {
    // A damaged file that cannot be moved aside returns its error here, and nothing is written
    // over it.
    int error = keepDamagedAside(path);
    if (error == 0 && writeFileAtomically(path, contents, kPreferenceFileMode, &error)) {
        return {};
    }
    const SaveResult failed = SaveResult::failed(path, error);
    LogManager::instance().log('E', "Unable to create file: %s: %s", path.c_str(),
                               failed.reason().c_str());
    return failed;
}

std::string PreferencesStore::damagedDefaultFileCopy() const {
    std::lock_guard lock(dataLock_);
    const std::string path = paths().defaultFile;
    std::lock_guard damage(damageLock_);
    // Empty when the file is not marked damaged or no longer exists; in either case the next write
    // moves nothing aside.
    if (damagedFiles_.count(path) == 0 || pathIsFree(path)) {
        return {};
    }
    // The name that keepDamagedAside will take.
    return freeDamagedCopyName(path);
}

int PreferencesStore::keepDamagedAside(const std::string& path) {
    std::lock_guard damage(damageLock_);
    if (damagedFiles_.count(path) == 0) {
        return 0;
    }
    // The file vanished after it was marked, so the mark is dropped and the write goes ahead.
    if (pathIsFree(path)) {
        damagedFiles_.erase(path);
        return 0;
    }
    const std::string aside = freeDamagedCopyName(path);
    // EEXIST when all kMaxDamagedCopies names are taken; otherwise the rename's errno, or 0 on
    // success.
    const int error = aside.empty()                                   ? EEXIST
                      : std::rename(path.c_str(), aside.c_str()) == 0 ? 0
                                                                      : errno;
    if (error == 0) {
        LogManager::instance().log('E', "Kept damaged preference file %s as %s", path.c_str(),
                                   aside.c_str());
        // The mark is dropped once the file is aside, because the file written next is not
        // damaged.
        damagedFiles_.erase(path);
        return 0;
    }
    LogManager::instance().log('E', "Unable to keep damaged preference file %s; not overwriting it",
                               path.c_str());
    return error;
}

void PreferencesStore::markDamaged(const std::string& path, bool damaged) {
    std::lock_guard damage(damageLock_);
    // Passing false clears an earlier mark, as when a file loads without problems.
    if (damaged) {
        damagedFiles_.insert(path);
    } else {
        damagedFiles_.erase(path);
    }
}
