// The queries and edits of PreferencesStore; its files and lifecycle are in
// PreferencesStore.cpp.
#include <algorithm>
#include <chrono>

#include "shared/prefs/JsonText.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferencesStore.h"

namespace {

using Refusal = EditResult::Refusal;

bool hasGroupId(const MacroPreference& macro, uint32_t id) {
    // Each call copies the macro's group list to scan it for the id.
    const MacroGroupList groups = macro.groups();
    return std::any_of(groups.begin(), groups.end(),
                       [&](const auto& group) { return group->macroGroupID() == id; });
}

// Time-based like the ids that files already hold, but never 0 (invalid) and
// never one that the macro already has: milliseconds cut to 32 bits collide.
uint32_t newGroupId(const MacroPreference& macro) {
    // The clock's milliseconds since the epoch are cut to 32 bits. If the result is 0 or an id in
    // use, it is raised by one until it is free; for example, 0 becomes 1.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto id =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    while (id == 0 || hasGroupId(macro, id)) {
        ++id;
    }
    return id;
}

// One application's actions of the profile, with the default action of every control of
// the profile's model that they lack.
ControlActionMap completeBindings(const ProfilePreference& profile,
                                  ProfilePreference::ApplicationBindings bindings) {
    const uint32_t model = profile.deviceModel();
    // Actions the application already has are kept. Only controls of the model with no action get
    // a default made from bindings.defaults. For example, with model controls {1, 2, 3} and an
    // action for 2, defaults are added for 1 and 3.
    ControlActionMap actions = std::move(bindings.actions);
    for (const int32_t control : modelControlList(static_cast<int32_t>(model))) {
        const auto index = static_cast<uint32_t>(control);
        if (actions.count(index) == 0) {
            actions.emplace(index, ActionPreference::makeDefault(model, index, bindings.defaults));
        }
    }
    return actions;
}

}  // namespace

// --- Queries ---

ProfileMap PreferencesStore::profiles() const {
    std::lock_guard lock(dataLock_);
    // Each query locks dataLock_ and returns a copy of the map taken under that lock.
    return profiles_.entries();
}

MacroMap PreferencesStore::macros() const {
    std::lock_guard lock(dataLock_);
    return macros_.entries();
}

ApplicationContextMap PreferencesStore::applicationContextConfigurations() const {
    std::lock_guard lock(dataLock_);
    return contexts_;
}

ApplicationContextConfiguration PreferencesStore::applicationContextConfiguration(
    const std::string& configName) const {
    std::lock_guard lock(dataLock_);
    // Delegates to contentLookup_ under the data lock.
    return contentLookup_.applicationContextConfiguration(configName);
}

ApplicationContextConfiguration PreferencesStore::findApplicationContextConfiguration(
    const std::string& programPath) const {
    std::lock_guard lock(dataLock_);
    return contentLookup_.findApplicationContextConfiguration(programPath);
}

std::shared_ptr<ProfilePreference> PreferencesStore::defaultProfileForModel(
    uint32_t deviceModel) const {
    std::lock_guard lock(dataLock_);
    // Returns the first profile in profiles_ iteration order that has the model and is marked
    // default. It returns null when no such profile exists.
    for (const auto& [key, profile] : profiles_) {
        if (profile->deviceModel() == deviceModel && profile->isDefault()) {
            return profile;
        }
    }
    return nullptr;
}

std::shared_ptr<ProfilePreference> PreferencesStore::boundProfile(
    const std::string& deviceId) const {
    std::lock_guard lock(dataLock_);
    const auto binding = bindings_.find(deviceId);
    if (binding == bindings_.end()) {
        return nullptr;
    }
    const auto profile = profiles_.find(binding->second);
    // A binding whose profile key is no longer stored gives null, the same as no binding.
    return profile != profiles_.end() ? profile->second : nullptr;
}

std::shared_ptr<ProfilePreference> PreferencesStore::profileForDevice(const std::string& deviceId,
                                                                      uint32_t deviceModel) const {
    std::lock_guard lock(dataLock_);
    auto profile = boundProfile(deviceId);
    // A device with no usable binding falls back to its model's default profile, which can also be
    // null.
    return profile ? profile : defaultProfileForModel(deviceModel);
}

ActionPreference PreferencesStore::defaultAction(const ApplicationContextConfiguration& context,
                                                 uint32_t control, uint32_t deviceModel) const {
    std::lock_guard lock(dataLock_);
    const std::string programPath = context.programContextPath();
    // The first factory profile of the model that has an action for this context's program path
    // and control wins. Only then are the stored default profile and, failing that, a fresh action
    // of kWhirlenDeviceType used.
    for (const auto& [key, profile] : factoryProfiles_) {
        if (profile->deviceModel() != deviceModel) {
            continue;
        }
        if (auto action = profile->findAction(programPath, control)) {
            return *action;
        }
    }
    const auto profile = defaultProfileForModel(deviceModel);
    if (!profile) {
        return ActionPreference(kWhirlenDeviceType, deviceModel, control, context);
    }
    return ActionPreference::makeDefault(deviceModel, control, *profile, programPath);
}

std::string PreferencesStore::macroName(const std::string& macroKey) const {
    std::lock_guard lock(dataLock_);
    return contentLookup_.macroName(macroKey);
}

std::string PreferencesStore::macroKey(const std::string& macroName) const {
    std::lock_guard lock(dataLock_);
    return contentLookup_.macroKey(macroName);
}

std::shared_ptr<MacroPreference> PreferencesStore::macroByName(const std::string& macroName) const {
    std::lock_guard lock(dataLock_);
    // Goes from name to key through the name index, then from key to macro. A name with no key
    // finds nothing and gives null.
    const auto found = macros_.find(macroKey(macroName));
    return found != macros_.end() ? found->second : nullptr;
}

std::string PreferencesStore::macroKeyOfGroup(
    const std::shared_ptr<MacroGroupPreference>& group) const {
    std::lock_guard lock(dataLock_);
    // Gives an empty string unless the group names an owner macro, that macro is found by name,
    // and its group list holds this very pointer, compared by identity and not by value.
    const auto macro =
        group && group->ownerMacroName() ? macroByName(*group->ownerMacroName()) : nullptr;
    const MacroGroupList groups = macro ? macro->groups() : MacroGroupList{};
    return std::find(groups.begin(), groups.end(), group) != groups.end() ? macro->key()
                                                                          : std::string();
}

int32_t PreferencesStore::configVersion() const {
    std::lock_guard lock(dataLock_);
    // Packs the version as major times 100 plus minor. For example, 2.5 gives 205.
    return version_.major * 100 + version_.minor;
}

DeviceConfiguration PreferencesStore::buildDeviceConfiguration(
    const std::shared_ptr<ProfilePreference>& profile) const {
    std::lock_guard lock(dataLock_);
    DeviceConfiguration configuration;
    if (!profile) {
        return configuration;
    }
    // The empty path comes first and stands for the profile's general table. It is followed by
    // each configured context's program path.
    std::vector<std::string> paths{std::string()};
    for (const auto& [name, context] : contexts_) {
        paths.push_back(context.programContextPath());
    }
    for (auto& [path, bindings] : profile->bindingsForApplications(paths)) {
        // Every application table returned is filled out with defaults for the controls it lacks.
        configuration[path] = completeBindings(*profile, std::move(bindings));
    }
    return configuration;
}

ControlActionMap PreferencesStore::buildContextConfiguration(
    const std::shared_ptr<ProfilePreference>& profile, const std::string& programPath) const {
    std::lock_guard lock(dataLock_);
    if (!profile) {
        return {};
    }
    // The whole table has no entry for a path that no configuration has.
    const bool configured = programPath.empty() || contextNamesByPath_.first(programPath);
    // A path that no configuration has is looked up as the empty path. For example, an
    // unconfigured program path gets the general table.
    const std::string path = configured ? programPath : std::string();
    auto bindings = profile->bindingsForApplications({path});
    return completeBindings(*profile, std::move(bindings.at(path)));
}

// --- Binding ---

EditResult PreferencesStore::setProfileBind(const std::string& deviceId,
                                            const std::string& profileKey, bool save) {
    std::shared_ptr<PendingSave> saving;
    {
        std::lock_guard lock(dataLock_);
        // The profile key is not checked against profiles_ here. Only the bind file is saved, and
        // subscribers are not notified.
        bindings_.insert_or_assign(deviceId, profileKey);
        if (save) {
            saving = saveFiles(false, true);
        }
    }
    // Runs after the lock is released, so subscribers are told of a failed immediate save outside
    // the data lock.
    tellIfNotSaved(saving);
    return EditResult::saving(saving);
}

// --- Edits ---

EditResult PreferencesStore::addMacro(const std::string& name, bool save) {
    std::string key;
    {
        std::lock_guard lock(dataLock_);
        auto macro = std::make_shared<MacroPreference>();
        macro->setName(name);
        // The name is checked through the macro's own validity. An empty or otherwise invalid name
        // is refused before anything is inserted.
        if (!macro->isValid()) {
            return EditResult::refused(Refusal::Invalid);
        }
        // Replacing a macro of the same key would drop its groups.
        if (!insertMacro(macro)) {
            return EditResult::refused(Refusal::NameTaken);
        }
        key = macro->key();
    }
    return finishEdit(PreferencesChange::macro(key), save);
}

EditResult PreferencesStore::addMacroGroup(const std::shared_ptr<MacroPreference>& macro,
                                           bool save) {
    {
        std::lock_guard lock(dataLock_);
        if (!macro || !macro->isValid()) {
            return EditResult::refused(Refusal::Invalid);
        }
        // The new group gets a fresh non-zero id that no group of this macro holds. Touching the
        // macro's key marks it for the writer's next delta.
        macro->addGroup(std::make_shared<MacroGroupPreference>(newGroupId(*macro)));
        writerTracker_.touchMacro(macro->key());
    }
    return finishEdit(PreferencesChange::macro(macro->key()), save);
}

EditResult PreferencesStore::addApplicationContextConfiguration(
    const std::string& configName, const std::string& programContextPath) {
    // The empty checks are done before the lock. These edits ignore any save flag and always save,
    // as the true below shows.
    if (configName.empty() || programContextPath.empty()) {
        return EditResult::refused(Refusal::Invalid);
    }
    {
        std::lock_guard lock(dataLock_);
        const bool nameTaken = contexts_.count(configName) != 0;
        const bool pathTaken = contextNamesByPath_.first(programContextPath) != nullptr;
        if (nameTaken || pathTaken) {
            // Picks the most specific refusal. For example, if only the path is in use, the result
            // is PathTaken.
            return EditResult::refused(nameTaken && pathTaken ? Refusal::NameAndPathTaken
                                       : nameTaken            ? Refusal::NameTaken
                                                              : Refusal::PathTaken);
        }
        storeContext(ApplicationContextConfiguration(configName, programContextPath));
    }
    // Actions name their configuration: one that named none before may name this one.
    return finishEdit(PreferencesChange::contextList().withEveryProfilesActions(), true);
}

EditResult PreferencesStore::addProfile(const std::shared_ptr<ProfilePreference>& profile,
                                        bool save) {
    {
        std::lock_guard lock(dataLock_);
        // A profile must be valid and its model must belong to its device type. The key must also
        // be free: tryEmplace never replaces a stored profile.
        if (!profile || !profile->isValid() ||
            !isModelOfDeviceType(static_cast<int32_t>(profile->deviceType()),
                                 static_cast<int32_t>(profile->deviceModel()))) {
            return EditResult::refused(Refusal::Invalid);
        }
        if (!profiles_.tryEmplace(profile->key(), profile)) {
            return EditResult::refused(Refusal::NameTaken);
        }
    }
    return finishEdit(PreferencesChange::profileList(), save);
}

EditResult PreferencesStore::deleteMacroGroup(const std::shared_ptr<MacroPreference>& macro,
                                              const std::shared_ptr<MacroGroupPreference>& group,
                                              bool save) {
    {
        std::lock_guard lock(dataLock_);
        if (!macro || !macro->isValid()) {
            return EditResult::refused(Refusal::Invalid);
        }
        // The group is removed and the macro is touched even when the group was not one of the
        // macro's.
        macro->removeGroup(group);
        writerTracker_.touchMacro(macro->key());
    }
    return finishEdit(PreferencesChange::macro(macro->key()), save);
}

EditResult PreferencesStore::deleteApplicationContextConfiguration(const std::string& configName) {
    {
        std::lock_guard lock(dataLock_);
        if (!eraseContext(configName)) {
            return EditResult::refused(Refusal::Missing);
        }
        // Every profile that lost actions of the erased configuration is touched, so the writer
        // rewrites it.
        for (const auto& [key, profile] : profiles_) {
            if (profile->removeActionsOfContext(configName)) {
                writerTracker_.touchProfile(key);
            }
        }
    }
    return finishEdit(PreferencesChange::contextList().withEveryProfilesActions(), true);
}

EditResult PreferencesStore::deleteMacro(const std::string& macroKey, bool save) {
    {
        std::lock_guard lock(dataLock_);
        const auto found = macros_.find(macroKey);
        if (found == macros_.end()) {
            return EditResult::refused(Refusal::Missing);
        }
        // Profiles are cleared of the macro before it is erased. Each profile that still referred
        // to it is touched.
        for (const auto& [key, profile] : profiles_) {
            if (profile->clearMacro(macroKey)) {
                writerTracker_.touchProfile(key);
            }
        }
        eraseMacro(found);
    }
    return finishEdit(PreferencesChange::macro(macroKey).withEveryProfilesActions(), save);
}

EditResult PreferencesStore::deleteProfile(const std::string& profileKey, bool save) {
    size_t unbound = 0;
    {
        std::lock_guard lock(dataLock_);
        const auto found = profiles_.find(profileKey);
        if (found == profiles_.end()) {
            return EditResult::refused(Refusal::Missing);
        }
        // Bindings to the profile are dropped. When there were any, the bind file is saved along
        // with the default file.
        unbound = redirectBindings(profileKey, std::nullopt);
        profiles_.erase(found);
    }
    return finishEdit(PreferencesChange::profileList(), save, unbound != 0);
}

EditResult PreferencesStore::moveMacroGroupAction(
    const std::shared_ptr<MacroGroupPreference>& group, int32_t from, int32_t to, bool save) {
    std::string macroKey;
    {
        std::lock_guard lock(dataLock_);
        if (!group || !group->isValid()) {
            return EditResult::refused(Refusal::Invalid);
        }
        // The move happens even when the group's macro cannot be found. In that case the key is
        // empty, which the existing note below says stands for every macro.
        group->moveAction(from, to);
        macroKey = macroKeyOfGroup(group);
        writerTracker_.touch(PreferencesChange::macro(macroKey));
    }
    // A group of no macro found names every macro.
    return finishEdit(PreferencesChange::macro(macroKey), save);
}

EditResult PreferencesStore::moveMacroGroup(const std::shared_ptr<MacroPreference>& macro,
                                            int32_t from, int32_t to, bool save) {
    {
        std::lock_guard lock(dataLock_);
        if (!macro || !macro->isValid()) {
            return EditResult::refused(Refusal::Invalid);
        }
        macro->moveGroup(from, to);
        writerTracker_.touchMacro(macro->key());
    }
    return finishEdit(PreferencesChange::macro(macro->key()), save);
}

EditResult PreferencesStore::renameMacro(const std::string& macroKey, const std::string& newName,
                                         bool save) {
    {
        std::lock_guard lock(dataLock_);
        const auto found = macros_.find(macroKey);
        if (found == macros_.end()) {
            return EditResult::refused(Refusal::Missing);
        }
        // Because the parameter shadows the member function, this->macroKey is needed for the name
        // lookup. Any macro that already has the new name, including this one, makes the rename
        // refused.
        if (newName.empty()) {
            return EditResult::refused(Refusal::Invalid);
        }
        if (!this->macroKey(newName).empty()) {
            return EditResult::refused(Refusal::NameTaken);
        }
        // The macro's key stays the same; only the name index changes.
        renameMacroIn(found, newName);
        writerTracker_.touchMacro(macroKey);
    }
    // Run Macro bindings show the macro's name.
    return finishEdit(PreferencesChange::macro(macroKey).withEveryProfilesActions(), save);
}

EditResult PreferencesStore::renameProfile(const std::string& profileKey,
                                           const std::string& newName, bool save) {
    size_t redirected = 0;
    {
        std::lock_guard lock(dataLock_);
        const auto found = profiles_.find(profileKey);
        if (found == profiles_.end()) {
            return EditResult::refused(Refusal::Missing);
        }
        const std::shared_ptr<ProfilePreference> profile = found->second;
        // The "default" profiles are known by their name; renaming one from
        // or to it would leave a model without one, or with two, on next load.
        if (newName.empty() || newName == profile->name() || newName == kDefaultProfileName ||
            profile->name() == kDefaultProfileName) {
            return EditResult::refused(Refusal::Invalid);
        }
        if (isNameTaken(*profile, newName)) {
            return EditResult::refused(Refusal::NameTaken);
        }
        // The key is made from the name, so the profile is erased under its old key and stored
        // again under the new one. Bindings to the old key then follow it, and the bind file is
        // saved when any did.
        profiles_.erase(found);
        profile->setName(newName);
        profiles_.insertOrAssign(profile->key(), profile);
        redirected = redirectBindings(profileKey, profile->key());
    }
    return finishEdit(PreferencesChange::profileList(), save, redirected != 0);
}

EditResult PreferencesStore::setProfileAction(const ActionPreference& previous,
                                              const ActionPreference& edited, bool save) {
    {
        std::lock_guard lock(dataLock_);
        const auto found = profiles_.find(edited.profile());
        if (found == profiles_.end()) {
            LogManager::instance().log('E', "Error. A profile to set keybind to was not found!");
            return EditResult::refused(Refusal::Missing);
        }
        // The profile decides whether the replacement is allowed. Any refusal it returns is passed
        // back as it is, and then nothing is touched.
        const Refusal refusal = found->second->replaceAction(previous, edited);
        if (refusal != Refusal::None) {
            return EditResult::refused(refusal);
        }
        writerTracker_.touchProfile(found->first);
    }
    return finishEdit(PreferencesChange::actionsOf(edited.profile()), save);
}

EditResult PreferencesStore::commit(bool save, const PreferencesChange& change) {
    // Saving goes through saveAndNotify, which touches the change and saves the default file.
    // Without saving, the change is only recorded and subscribers are not notified.
    if (save) {
        return saveAndNotify(change);
    }
    // Saved by the next save.
    std::lock_guard lock(dataLock_);
    writerTracker_.touch(change);
    return EditResult::taken();
}

EditResult PreferencesStore::saveAndNotify(const PreferencesChange& change) {
    {
        std::lock_guard lock(dataLock_);
        writerTracker_.touch(change);
    }
    return finishEdit(change, true);
}

EditResult PreferencesStore::saveMacroOfGroup(const std::shared_ptr<MacroGroupPreference>& group) {
    // A group with no found macro gives an empty key, and that change is saved and notified.
    return saveAndNotify(PreferencesChange::macro(macroKeyOfGroup(group)));
}

EditResult PreferencesStore::finishEdit(const PreferencesChange& change, bool save,
                                        bool bindingsChanged) {
    std::shared_ptr<PendingSave> saving;
    if (save) {
        // The save is started before subscribers are notified. Callers invoke this after releasing
        // their data lock, and saveFiles takes it again.
        saving = saveFiles(true, bindingsChanged);
    }
    notifySubscribers(change);
    tellIfNotSaved(saving);
    return EditResult::saving(saving);
}

// A save that has finished here was made at once; one under way is told of when delivered.
void PreferencesStore::tellIfNotSaved(const std::shared_ptr<PendingSave>& saving) {
    const std::optional<SaveResult> saved = saving ? saving->result() : std::nullopt;
    // Only a result already available and not held triggers the not-saved notice.
    if (saved && !saved->held()) {
        subscribers_.notifyNotSaved(*saved);
    }
}

std::shared_ptr<PendingSave> PreferencesStore::saveFiles(bool defaultFile, bool bindFile) {
    std::lock_guard lock(dataLock_);
    bool writeDefault = defaultFile;
    bool writeBind = bindFile;
    {
        std::lock_guard saving(saveLock_);
        // A file whose earlier save fell behind is written again, even when this call did not ask
        // for it.
        writeDefault = writeDefault || defaultFileBehind_;
        writeBind = writeBind || bindFileBehind_;
    }
    // The agent, which writes nothing else, hears at once whether its switch holds.
    if (!writeDefault && writer_.idle()) {
        // When only the bind file is due and the writer is idle, it is written synchronously, and
        // the PendingSave already holds the result.
        return std::make_shared<PendingSave>(writeBind ? saveProfileBind() : SaveResult());
    }
    auto pending = std::make_shared<PendingSave>();
    // The default file's delta and the bind file's text are produced here under the data lock.
    // They are then handed to the queue with the pending result to be filled in later.
    QueuedSave save{paths(), std::nullopt, writeDefault, std::nullopt, 0, {pending}};
    if (writeDefault) {
        save.delta = writerDelta();
    }
    if (writeBind) {
        save.bindText = dumpJsonText(profileBindToJson(), -1) + "\n";
    }
    queueSave(std::move(save));
    return pending;
}

PreferencesDelta PreferencesStore::writerDelta() {
    // Hands the tracker the current content, and the tracker returns what was touched since the
    // last take.
    return writerTracker_.take(comment_, profiles_, macros_, contexts_);
}

void PreferencesStore::keepCopyForWriter() {
    std::lock_guard lock(dataLock_);
    // Only marks the store. giveWriterCopy queues a delta afterwards only when this has been
    // called.
    keepsWriterCopy_ = true;
}

void PreferencesStore::giveWriterCopy() {
    std::lock_guard lock(dataLock_);
    if (keepsWriterCopy_) {
        // Queues a delta with the default-file flag false, no bind text and no pending result to
        // report.
        queueSave({paths(), writerDelta(), false, std::nullopt, 0, {}});
    }
}

// Every stored profile is of its model's one device type, so the model and
// the name make its key.
bool PreferencesStore::isNameTaken(const ProfilePreference& profile,
                                   const std::string& name) const {
    // A probe profile of the same model carries the new name, so its key is the key the rename
    // would produce. The name counts as taken only when a different stored profile holds that key.
    ProfilePreference named(kWhirlenDeviceType, profile.deviceModel());
    named.setName(name);
    const auto found = profiles_.find(named.key());
    return found != profiles_.end() && found->second.get() != &profile;
}

// Moves every binding to fromKey over to toKey, or drops it without one.
size_t PreferencesStore::redirectBindings(const std::string& fromKey,
                                          const std::optional<std::string>& toKey) {
    size_t count = 0;
    // Dropping goes through erase's returned iterator, so the loop stays valid as entries are
    // removed. For example, with three devices bound to A and toKey B, all three point to B and 3
    // is returned.
    for (auto binding = bindings_.begin(); binding != bindings_.end();) {
        if (binding->second != fromKey) {
            ++binding;
            continue;
        }
        ++count;
        if (toKey) {
            binding->second = *toKey;
            ++binding;
        } else {
            binding = bindings_.erase(binding);
        }
    }
    return count;
}

bool PreferencesStore::insertMacro(const std::shared_ptr<MacroPreference>& macro) {
    const std::string key = macro->key();
    // An existing key makes this return false, and the name index is left unchanged, so it only
    // ever indexes stored macros.
    if (!macros_.tryEmplace(key, macro)) {
        return false;
    }
    macroKeysByName_.add(macro->name(), key);
    return true;
}

void PreferencesStore::eraseMacro(EntryMap<MacroPreference>::const_iterator macro) {
    // The name index is updated first, while the iterator still refers to the macro; erasing
    // invalidates it.
    macroKeysByName_.remove(macro->second->name(), macro->first);
    macros_.erase(macro);
}

void PreferencesStore::renameMacroIn(EntryMap<MacroPreference>::const_iterator macro,
                                     const std::string& newName) {
    // The old name must be removed before setName overwrites it, or the index would keep a stale
    // name for the key.
    macroKeysByName_.remove(macro->second->name(), macro->first);
    macro->second->setName(newName);
    macroKeysByName_.add(newName, macro->first);
}

void PreferencesStore::storeContext(const ApplicationContextConfiguration& context) {
    const std::string name = context.configName();
    // Erasing first removes the old path's index entry. A context of the same name is therefore
    // replaced, not left beside the new one.
    eraseContext(name);
    contexts_.emplace(name, context);
    writerTracker_.touchContexts();
    contextNamesByPath_.add(context.programContextPath(), name);
}

bool PreferencesStore::eraseContext(const std::string& configName) {
    const auto found = contexts_.find(configName);
    if (found == contexts_.end()) {
        return false;
    }
    // The path index entry is removed using the stored context's path, before the map entry goes
    // away.
    contextNamesByPath_.remove(found->second.programContextPath(), configName);
    contexts_.erase(found);
    writerTracker_.touchContexts();
    return true;
}

void PreferencesStore::clearContent() {
    // Bindings, the comment and the version are not cleared here. Only the contexts are marked as
    // touched for the writer.
    profiles_.clear();
    contexts_.clear();
    writerTracker_.touchContexts();
    macros_.clear();
    macroKeysByName_.clear();
    contextNamesByPath_.clear();
}
