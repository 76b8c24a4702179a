#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/prefs/ActionPreference.h"
#include "shared/prefs/ApplicationContextConfiguration.h"
#include "shared/prefs/EditResult.h"
#include "shared/prefs/EntryMap.h"
#include "shared/prefs/FileUtils.h"
#include "shared/prefs/MacroGroupPreference.h"
#include "shared/prefs/MacroPreference.h"
#include "shared/prefs/NameIndex.h"
#include "shared/prefs/PendingSave.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferenceListReader.h"
#include "shared/prefs/PreferencesChange.h"
#include "shared/prefs/PreferencesContentLookup.h"
#include "shared/prefs/PreferencesDeltaTracker.h"
#include "shared/prefs/PreferencesLookup.h"
#include "shared/prefs/PreferencesSnapshot.h"
#include "shared/prefs/PreferencesSubscriberList.h"
#include "shared/prefs/ProfilePreference.h"
#include "shared/prefs/SaveResult.h"
#include "shared/prefs/SerialWorker.h"

class JsonListStream;
struct JsonSource;
struct JsonText;

// Device binding identifier -> profile identity key.
using ProfileBindings = std::unordered_map<std::string, std::string>;
// ProgramContextPath ("" outside every configured application) -> control -> action.
using DeviceConfiguration = std::map<std::string, ControlActionMap>;

// The three files of a store.
struct PreferencesStorePaths {
    // "pelvane_default.json": profiles, macros and application contexts.
    std::string defaultFile;
    // "pelvane_profile_bind.json": which profile each device uses.
    std::string profileBindFile;
    // "pelvane_default_backup.json" beside the programs: never written.
    std::string backupFile;
};

// Each model's default profile has this name; the files carry no other mark.
inline constexpr const char* kDefaultProfileName = "default";
// The device type of both models, and of every profile the store holds.
inline constexpr uint32_t kWhirlenDeviceType = 1;

// The holder of all preferences of a process: profiles, macros, application
// contexts and the binding of each device to a profile, with their files.
//
// Every operation takes the store's data lock, so any thread may query while
// another loads or edits. Subscribers are notified after that lock is
// released. Queries hand out the shared profile and macro objects themselves;
// a caller that changes one in place commits the change with commit() or
// saveAndNotify().
//
// User data is never dropped silently: files are replaced atomically, and a
// file that could not be read, parsed or taken whole (an entry refused, bad
// UTF-8 replaced) is moved aside (".damaged", ".damaged.1", ...) before
// anything is written over it. An edit whose save fails stays in the store,
// which tells its subscribers so; every later save writes it too, and until
// one holds, a load keeps it over the file unless another program has written
// the file since.
//
// Edits save in the background: the store's writer thread keeps a copy of the content, which
// each save brings up to date with copies of what was touched since (see keepCopyForWriter),
// writes it, and an edit returns with its save under way. Edits made while a write is under
// way are saved together by the next write. What became of a save reaches the
// thread that edits (see setSavePoster), and only then are the subscribers told of a save
// that failed.
class PreferencesStore : public PreferencesLookup {
public:
    // The process's store, on the files of the settings and program folders.
    static PreferencesStore& instance();

    // A store on other files (tests, tools). The newest store alive is the
    // lookup through which the model names macros and contexts; when it is
    // destroyed, the one before it is. So only the newest store reads and
    // writes actions that name macros or contexts correctly.
    explicit PreferencesStore(PreferencesStorePaths paths);
    ~PreferencesStore() override;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    PreferencesStorePaths paths() const;

    // --- Files and lifecycle ---

    // Reads the default file (restoring it from the backup when it is
    // missing), adds the "default" profiles that are missing, reads the bind
    // file and the factory profiles, then notifies once.
    void load();
    // load() without the notice: for a load on a thread of its own, whose subscribers hear
    // of it on theirs (notifySubscribers()).
    void loadWithoutNotice();
    // With restore false, the next load() replaces profiles, macros and
    // contexts, but only with a document that it accepts: until then, and
    // when the file turns out damaged, the store keeps what it holds. With
    // restore true, the default file is reset from the backup and loaded; when
    // the reset cannot be written, the backup's content is held as an edit
    // whose save failed. Refused (Missing) without a backup to reset from.
    EditResult reload(bool restore);
    // Merges one default-file document; false when it is refused (not an
    // object, no integral versions, a version below 1.0).
    bool fromJson(const nlohmann::json& document);
    nlohmann::json toJson() const;
    // The default file's text: dumpJsonText(toJson(), 2).
    std::string defaultFileText() const;
    // Where the default file, when the last load found it damaged, is set aside before the
    // next save writes over it; empty when it is not damaged.
    std::string damagedDefaultFileCopy() const;
    // Writes the default file; logs the file and the reason when that fails.
    SaveResult save();
    // Writes the default-file document to path, atomically.
    SaveResult writeJsonFile(const std::string& path);
    // Puts a whole default-file text (a copy from elsewhere) in place of the default file,
    // setting a damaged one aside first, and loads it as reload(false) and load() do. When
    // the text cannot be written, the file and the store stay as they are.
    SaveResult installDefaultFile(const std::string& text);
    void loadProfileBind();
    // Whether the store holds both files as they stand: loaded or saved by it
    // since anything else wrote them, with no edit waiting for a save.
    bool holdsFilesAsTheyStand() const;
    SaveResult saveProfileBind();
    nlohmann::json profileBindToJson() const;
    // Replaces the default file by the backup; refused (Missing), with the
    // default file left alone, when the backup is missing or unreadable.
    EditResult restoreBackup();
    // The valid profiles of one file of the default file's form; empty when
    // it cannot be read or parsed.
    ProfileMap loadProfilesFromFile(const std::string& path);
    // Merges the first of the ".json" files of the folder that is accepted.
    bool loadDirectory(const std::string& directory, bool notify);
    // Merges the first of the files that is accepted; the rest are only parsed.
    bool loadFiles(const std::vector<std::string>& paths, bool notify);
    // Tells every subscriber what changed; everything unless told otherwise.
    void notifySubscribers(const PreferencesChange& change = PreferencesChange::everything());
    // How a finished save reaches the thread that edits: the writer's thread hands post the
    // work to run there (the window posts it to its event loop). Without one, finished saves
    // wait for deliverSaves() or waitForSaves().
    void setSavePoster(std::function<void(std::function<void()>)> post);
    // On the thread that edits: tells the subscribers of the saves that failed since, and
    // the edits' results of the saves that finished.
    void deliverSaves();
    // On the thread that edits: waits for the writes queued and under way (a program's end
    // loses none), then delivers them.
    void waitForSaves();
    void subscribe(PreferencesUpdateSubscriber* subscriber);
    // Returns once no other thread is inside the subscriber's notification.
    void unsubscribe(PreferencesUpdateSubscriber* subscriber);
    // Adds an empty "default" profile for each model that has none.
    void ensureDefaultProfile();
    // For a store that is edited: each load from now on ends by giving the writer a copy of
    // what it read, on the loading thread, so that an edit's save copies only what the edit
    // touched. Without it the first save after a load copies everything on the editing
    // thread. The copy stays as large as the content: the agent, which saves no default
    // file, does without.
    void keepCopyForWriter();

    // --- Queries ---

    ProfileMap profiles() const;
    MacroMap macros() const;
    ApplicationContextMap applicationContextConfigurations() const;
    ApplicationContextConfiguration applicationContextConfiguration(
        const std::string& configName) const override;
    // The configuration whose ProgramContextPath equals the text, else the
    // first (by ConfigName) whose path occurs in it; empty when none.
    ApplicationContextConfiguration findApplicationContextConfiguration(
        const std::string& programPath) const override;
    std::shared_ptr<ProfilePreference> defaultProfileForModel(uint32_t deviceModel) const;
    std::shared_ptr<ProfilePreference> boundProfile(const std::string& deviceId) const;
    // The bound profile, else the model's default profile.
    std::shared_ptr<ProfilePreference> profileForDevice(const std::string& deviceId,
                                                        uint32_t deviceModel) const;
    // The factory action of the control in the context's application, else
    // the default that the model's default profile gives it.
    ActionPreference defaultAction(const ApplicationContextConfiguration& context, uint32_t control,
                                   uint32_t deviceModel) const;
    std::string macroName(const std::string& macroKey) const override;
    std::string macroKey(const std::string& macroName) const override;
    // The macro that macroKey(name) names; nullptr when none.
    std::shared_ptr<MacroPreference> macroByName(const std::string& macroName) const;
    // The key of the macro that holds the group; empty when none does, or when the one that
    // holds it shares its name with a macro of an earlier key.
    std::string macroKeyOfGroup(const std::shared_ptr<MacroGroupPreference>& group) const;
    // Major * 100 + minor of the file last accepted; -101 before any.
    int32_t configVersion() const;
    // For every configured program path and for "" (no configured program),
    // an action for every control of the profile's model.
    DeviceConfiguration buildDeviceConfiguration(
        const std::shared_ptr<ProfilePreference>& profile) const;
    // The entry of buildDeviceConfiguration for one program path; the entry for
    // "" when no configuration has that path. Empty for a null profile.
    ControlActionMap buildContextConfiguration(const std::shared_ptr<ProfilePreference>& profile,
                                               const std::string& programPath) const;

    // --- Binding ---

    // Binds the device; with save, writes the bind file. Never refused.
    EditResult setProfileBind(const std::string& deviceId, const std::string& profileKey,
                              bool save);

    // --- Edits ---
    // Each tells whether it was taken, and why not; "save" writes the default
    // file after the change (and the bind file, when the bindings changed) and
    // the result tells whether that held. Every change notifies, with what it
    // touched.

    // Refused for an empty name (Invalid) and for a key that a macro already
    // has (NameTaken).
    EditResult addMacro(const std::string& name, bool save);
    // Appends a group with an id that no group of the macro has; refused
    // (Invalid) for a null or invalid macro.
    EditResult addMacroGroup(const std::shared_ptr<MacroPreference>& macro, bool save);
    // Refused for an empty name or path (Invalid), and for a name or path that
    // another configuration has; saves.
    EditResult addApplicationContextConfiguration(const std::string& configName,
                                                  const std::string& programContextPath);
    // Refused for a null or invalid profile, one that is not of a real model
    // of its device type (Invalid), and one whose key is taken (NameTaken).
    EditResult addProfile(const std::shared_ptr<ProfilePreference>& profile, bool save);
    EditResult deleteMacroGroup(const std::shared_ptr<MacroPreference>& macro,
                                const std::shared_ptr<MacroGroupPreference>& group, bool save);
    // Also removes every profile's actions of that configuration; saves.
    EditResult deleteApplicationContextConfiguration(const std::string& configName);
    // Also clears every profile's references to the macro.
    EditResult deleteMacro(const std::string& macroKey, bool save);
    // Also drops the device bindings to the profile.
    EditResult deleteProfile(const std::string& profileKey, bool save);
    EditResult moveMacroGroupAction(const std::shared_ptr<MacroGroupPreference>& group,
                                    int32_t from, int32_t to, bool save);
    EditResult moveMacroGroup(const std::shared_ptr<MacroPreference>& macro, int32_t from,
                              int32_t to, bool save);
    // Refused for an empty name and a name that a macro already has; the
    // macro keeps its key.
    EditResult renameMacro(const std::string& macroKey, const std::string& newName, bool save);
    // Re-files the profile under its new key and moves its bindings along.
    // Refused for an empty or unchanged name, a name that another profile of
    // the model has, and for the "default" profiles (neither from nor to).
    EditResult renameProfile(const std::string& profileKey, const std::string& newName, bool save);
    // The edited action's profile (its Profile field) replaces previous by
    // edited; refused when there is no such profile (Missing) or the profile's
    // rule does not take the edit.
    EditResult setProfileAction(const ActionPreference& previous, const ActionPreference& edited,
                                bool save);
    // With save: saves and notifies (for changes made in place) that the
    // change touched what it names; otherwise does nothing.
    EditResult commit(bool save, const PreferencesChange& change = PreferencesChange::everything());
    EditResult saveAndNotify(const PreferencesChange& change = PreferencesChange::everything());
    // A step of the group changed in place: saves, and tells that the macro that holds the
    // group changed (every macro, when none is found to hold it).
    EditResult saveMacroOfGroup(const std::shared_ptr<MacroGroupPreference>& group);

private:
    struct Version {
        int32_t major = -1;
        int32_t minor = -1;
    };
    struct MergeResult {
        bool accepted = false;
        // Entries of the document that the store did not take.
        std::size_t skipped = 0;
    };
    // What the lists of one document have given so far.
    struct ListMerge {
        std::set<std::string> contextNames;
        std::set<std::string> macroKeys;
        ProfileMap profiles;
        std::size_t skipped = 0;
    };

    // The process's store, which finds its files anew on each use: the
    // settings folder may be set up after the store came into being.
    PreferencesStore();

    // Hands the default-file document's members to the sink.
    // A write for the writer's thread: what to put in each file.
    struct QueuedSave {
        PreferencesStorePaths files;
        // What the writer's copy of the content lacks; none when it lacks nothing.
        std::optional<PreferencesDelta> delta;
        // Whether the default file is written, from the writer's copy.
        bool writeDefault = false;
        // None: the bind file is not written.
        std::optional<std::string> bindText;
        // The latest save asked for when this one was queued.
        uint64_t generation = 0;
        std::vector<std::shared_ptr<PendingSave>> waiting;
    };
    struct FinishedSave {
        SaveResult result;
        std::vector<std::shared_ptr<PendingSave>> waiting;
    };

    // The content as it is written, sharing the store's objects; under the data lock.
    PreferencesSnapshot snapshot() const;
    // What the writer's copy lacks, copied; under the data lock.
    PreferencesDelta writerDelta();
    // After a load, with keepCopyForWriter: gives the writer what it lacks, writing nothing.
    void giveWriterCopy();
    // Merges the save into the one queued, or queues it for the writer.
    void queueSave(QueuedSave save);
    // On the writer's thread; hands what became of it over to the thread that edits.
    void writeQueuedSave();

    // Lifecycle internals; each expects the data lock to be held.
    // The steps of a load after the default file's content is read.
    void completeLoad(const PreferencesStorePaths& files);
    // Whether a load keeps the edits that the default file lacks.
    bool keepsUnsavedEdits(const std::string& path);
    // The default file holds what the store holds, or lacks edits from now on.
    void noteDefaultFileSaved(const std::string& path, const SaveResult& saved);
    bool loadPass(const std::vector<std::string>& files, bool replace);
    bool readable(const std::string& path, const JsonText& text);
    // The members of the default file that are lists of entries.
    static std::vector<std::string> listNames();
    // With a stream, the document's lists are empty and their elements are those that the
    // stream noted in its source.
    MergeResult mergeDocument(const nlohmann::json& document, bool replace,
                              const JsonListStream* stream = nullptr);
    // A file's document merged with its lists' elements built from its source.
    MergeResult mergeSource(const JsonSource& source, const JsonText& outline,
                            const JsonListStream& stream, bool replace);
    // What the actions of entries read on other threads look up: what the calling thread's
    // would; under the data lock.
    const PreferencesLookup& readersLookup() const;
    void mergeList(PreferenceJsonKey key, const nlohmann::json& document,
                   const JsonListStream* stream, ListMerge& merge);
    std::optional<Version> readVersion(const nlohmann::json& document) const;
    void readComment(const nlohmann::json& document);
    void mergeContext(const PreferenceListReader::Entry& entry, std::size_t index,
                      ListMerge& merge);
    void mergeMacro(const PreferenceListReader::Entry& entry, std::size_t index, ListMerge& merge);
    ProfileMap readProfiles(const nlohmann::json& document, std::size_t& skipped) const;
    SaveResult replaceFile(const std::string& path, const std::string& contents);
    // 0 when the damaged file at path is out of the way, else the errno why not.
    int keepDamagedAside(const std::string& path);
    void markDamaged(const std::string& path, bool damaged);

    // Edit internals.
    // Saves when asked, notifies what changed, and tells the subscribers of a
    // failed save.
    EditResult finishEdit(const PreferencesChange& change, bool save, bool bindingsChanged = false);
    // Writes the default file and the bind file when asked or when they lack
    // edits; the first failure, or a save that held. The default file is written by
    // the writer; the bind file alone, being small, at once when the writer is idle.
    std::shared_ptr<PendingSave> saveFiles(bool defaultFile, bool bindFile);
    void tellIfNotSaved(const std::shared_ptr<PendingSave>& saving);
    bool isNameTaken(const ProfilePreference& profile, const std::string& name) const;

    // The content's maps change only through these, which keep the indexes by
    // name right and tell the writer's tracker of the contexts; each expects the
    // data lock to be held.
    // False, with nothing changed, when a macro has its key.
    bool insertMacro(const std::shared_ptr<MacroPreference>& macro);
    void eraseMacro(EntryMap<MacroPreference>::const_iterator macro);
    void renameMacroIn(EntryMap<MacroPreference>::const_iterator macro, const std::string& newName);
    // Replaces a configuration of the same ConfigName.
    void storeContext(const ApplicationContextConfiguration& context);
    // False when no configuration has the name.
    bool eraseContext(const std::string& configName);
    void clearContent();
    size_t redirectBindings(const std::string& fromKey, const std::optional<std::string>& toKey);

    std::optional<PreferencesStorePaths> fixedPaths_;

    mutable std::recursive_mutex dataLock_;
    EntryMap<ProfilePreference> profiles_;
    ApplicationContextMap contexts_;
    EntryMap<MacroPreference> macros_;
    // Macro names -> keys, and program paths -> ConfigNames: a load reads a
    // name for every Run Macro binding, and a profile's table looks up a
    // configuration for every control of every application.
    NameIndex macroKeysByName_;
    NameIndex contextNamesByPath_;
    const PreferencesContentLookup contentLookup_{contexts_, macros_.entries(), macroKeysByName_,
                                                  contextNamesByPath_};
    ProfileBindings bindings_;
    std::string comment_;
    Version version_;
    ProfileMap factoryProfiles_;
    // Set by reload(false): the next accepted document replaces the content.
    bool replacePending_ = false;
    // What the writer's copy lacks of the content above.
    PreferencesDeltaTracker writerTracker_;
    bool keepsWriterCopy_ = false;
    // The length of the last default-file text, to size the next one.
    mutable std::atomic<std::size_t> lastTextSize_ = 0;
    // Guards damagedFiles_, which the writer's thread changes too.
    mutable std::mutex damageLock_;
    // Files that must be kept aside before they are next written.
    std::set<std::string> damagedFiles_;
    // Guards what the writer's thread shares with the store: the files' state below, the
    // saves queued and finished, the poster. Taken after the data lock, never before it.
    mutable std::mutex saveLock_;
    // The files lack edits: whose save failed, or is under way.
    bool defaultFileBehind_ = false;
    bool bindFileBehind_ = false;
    // The default file as last read or written (none when there was none).
    std::optional<FileStamp> defaultFileStamp_;
    // The bind file as last read or written.
    std::optional<FileStamp> bindFileStamp_;
    // Counts the saves asked for: a write clears the files' lag only when it is the latest.
    uint64_t saveGeneration_ = 0;
    std::optional<QueuedSave> queuedSave_;
    std::vector<FinishedSave> finishedSaves_;
    std::function<void(std::function<void()>)> savePoster_;
    // What the poster runs finds the store gone once this is.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);

    PreferencesSubscriberList subscribers_;
    // The content as the writer last had it; only the writer's thread touches it.
    PreferencesSnapshot writerCopy_;
    // Last: stopped, with what it was given written, before anything it uses goes.
    SerialWorker writer_;
};
