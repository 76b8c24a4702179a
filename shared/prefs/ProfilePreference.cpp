/*
 * Converts a profile preference (name, settings block, and actions keyed by action identity) to
 * and from JSON, and works out which actions apply to a program. Resolution groups actions by
 * their application context path. An empty programPath gets the path-less actions; otherwise every
 * non-empty path found inside programPath contributes, and a later action, in key order, replaces
 * an earlier one on the same control. Edits change actions_ directly and report whether or how
 * they changed it, and setName re-stamps each action's owner key.
 */
#include "shared/prefs/ProfilePreference.h"

#include <algorithm>
#include <utility>

#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferencesLookup.h"

namespace {

// The device type or model named by the member; 0 when absent or not a string.
uint32_t numberFromName(const nlohmann::json& json, PreferenceJsonKey id,
                        int32_t (*fromName)(std::string_view)) {
    std::string name;
    return readPreferenceJsonString(json, id, name) ? static_cast<uint32_t>(fromName(name)) : 0;
}

using ActionEntry = ActionMap::value_type;
using ActionEntries = std::vector<const ActionEntry*>;
// A profile's actions by their program path, each path's in key order.
using ActionsByPath = std::map<std::string, ActionEntries>;

// std::map keeps the paths sorted, and each vector takes the ActionMap's key order; e.g. keys "a"
// (path "x") and "b" (no path) give {"": [b], "x": [a]}.
ActionsByPath actionsByPath(const ActionMap& actions) {
    ActionsByPath byPath;
    for (const ActionEntry& entry : actions) {
        byPath[entry.second.appContextPath()].push_back(&entry);
    }
    return byPath;
}

// Linear scan for one exact path, used where a single lookup does not need the whole grouping.
ActionEntries entriesWithPath(const ActionMap& actions, const std::string& programPath) {
    ActionEntries entries;
    for (const ActionEntry& entry : actions) {
        if (entry.second.appContextPath() == programPath) {
            entries.push_back(&entry);
        }
    }
    return entries;
}

const ActionEntries& entriesOfPath(const ActionsByPath& byPath, const std::string& programPath) {
    // A static empty vector lets this return a reference even when the path has no actions.
    static const ActionEntries none;
    const auto found = byPath.find(programPath);
    return found != byPath.end() ? found->second : none;
}

// Outside every application, the actions without a path; inside one, the
// actions of every non-empty path that occurs in its path, a later one (in
// key order) replacing an earlier one of the same control.
ControlActionMap actionsIn(const ActionsByPath& byPath, const std::string& programPath) {
    ActionEntries matching;
    if (programPath.empty()) {
        matching = entriesOfPath(byPath, programPath);
    } else {
        size_t paths = 0;
        for (const auto& [path, entries] : byPath) {
            // Case-sensitive substring match: path "Photo" matches "/Apps/Photoshop", and the
            // empty path never matches on this branch.
            if (!path.empty() && programPath.find(path) != std::string::npos) {
                matching.insert(matching.end(), entries.begin(), entries.end());
                ++paths;
            }
        }
        // Concatenation follows path order, so with several paths the sort restores key order;
        // e.g. path "A" holding key "k2" and path "B" holding "k1" on one control give k2,k1,
        // sorted k1,k2, so k2 wins below.
        if (paths > 1) {
            std::sort(
                matching.begin(), matching.end(),
                [](const ActionEntry* a, const ActionEntry* b) { return a->first < b->first; });
        }
    }
    ControlActionMap result;
    for (const ActionEntry* entry : matching) {
        // insert_or_assign makes the last entry for a control win.
        result.insert_or_assign(entry->second.control(), entry->second);
    }
    return result;
}

// The member pointer chooses the control kind to test; an action counts only if it is on that
// control and its toggle is set.
bool anyToggle(const ActionEntries& entries, bool (ActionPreference::*isOnControls)() const) {
    return std::any_of(entries.begin(), entries.end(), [&](const ActionEntry* entry) {
        return (entry->second.*isOnControls)() && entry->second.toggle();
    });
}

}  // namespace

ProfilePreference::ProfilePreference() : Preference(PreferenceKind::Profile) {}

ProfilePreference::ProfilePreference(uint32_t deviceType, uint32_t deviceModel)
    : Preference(PreferenceKind::Profile, deviceType, deviceModel, false, "") {}

// If the base refuses, nothing of the profile is written; actions go out as an array in key order.
bool ProfilePreference::toJson(nlohmann::json& json) const {
    if (!Preference::toJson(json)) {
        return false;
    }
    setPreferenceJsonString(json, PreferenceJsonKey::Name, name_);
    nlohmann::json settings = nlohmann::json::object();
    settings_.toJson(settings);
    setPreferenceJsonValue(json, PreferenceJsonKey::Settings, std::move(settings));
    nlohmann::json actions = nlohmann::json::array();
    for (const auto& [key, action] : actions_) {
        nlohmann::json element = nlohmann::json::object();
        action.toJson(element);
        actions.push_back(std::move(element));
    }
    setPreferenceJsonValue(json, PreferenceJsonKey::Actions, std::move(actions));
    return true;
}

bool ProfilePreference::fromJson(const nlohmann::json& json) {
    if (!parseCommon(json, false)) {
        return false;
    }
    std::string name;
    // An absent or non-string Name leaves the current name.
    if (readPreferenceJsonString(json, PreferenceJsonKey::Name, name)) {
        setName(std::move(name));
    }
    // Read after the name, so readActions stamps each action with a key that already includes it.
    readSettings(json);
    readActions(json);
    return true;
}

void ProfilePreference::readSettings(const nlohmann::json& json) {
    const nlohmann::json* member = preferenceJsonValue(PreferenceJsonKey::Settings, json);
    if (member == nullptr || !member->is_object()) {
        return;
    }
    // The scratch block takes this profile's device type and model before parsing, and replaces
    // settings_ only if it parses and is valid; otherwise the old settings stay.
    SettingPreference settings;
    settings.setDeviceType(deviceType());
    settings.setDeviceModel(deviceModel());
    if (settings.fromJson(*member) && settings.isValid()) {
        settings_ = settings;
    }
}

void ProfilePreference::readActions(const nlohmann::json& json) {
    const nlohmann::json* member = preferenceJsonValue(PreferenceJsonKey::Actions, json);
    if (member == nullptr || !member->is_array()) {
        return;
    }
    // Type and model come from the JSON's own names, not from this profile's fields; an absent
    // name gives 0.
    const uint32_t type = numberFromName(json, PreferenceJsonKey::DeviceType, deviceTypeFromName);
    const uint32_t model =
        numberFromName(json, PreferenceJsonKey::DeviceModel, deviceModelFromName);
    const std::string owner = key();
    for (const nlohmann::json& element : *member) {
        ActionPreference action(type, model, kControlNone, ApplicationContextConfiguration());
        const bool read = action.fromJson(element);
        action.setProfile(owner);
        // Only read, valid actions are stored, and through setAction a later element with the same
        // key replaces an earlier one.
        if (read && action.isValid()) {
            setAction(std::move(action));
        }
    }
}

bool ProfilePreference::isValid() const {
    return Preference::isValid() && !name_.empty();
}

std::string ProfilePreference::key() const {
    return Preference::key() + "#" + name_;
}

void ProfilePreference::setName(std::string name) {
    name_ = std::move(name);
    // The actions name their owner by key; a stale key would make the store
    // miss this profile when one of them is edited after the rename.
    const std::string owner = key();
    for (auto& [actionKey, action] : actions_) {
        action.setProfile(owner);
    }
}

bool ProfilePreference::setAppSpecificActive(bool active) {
    if (settings_.appSpecificActive() == active) {
        return false;
    }
    settings_.setAppSpecificActive(active);
    return true;
}

void ProfilePreference::setAction(ActionPreference action) {
    // The key is taken first because the action is moved into the map in the same call.
    std::string key = action.key();
    actions_.insert_or_assign(std::move(key), std::move(action));
}

ControlActionMap ProfilePreference::actionsForApplication(const std::string& programPath) const {
    return actionsIn(actionsByPath(actions_), programPath);
}

std::map<std::string, ProfilePreference::ApplicationBindings>
ProfilePreference::bindingsForApplications(const std::vector<std::string>& programPaths) const {
    // Built once and shared by all the paths.
    const ActionsByPath byPath = actionsByPath(actions_);
    const PreferencesLookup& lookup = PreferencesLookup::current();
    std::map<std::string, ApplicationBindings> bindings;
    for (const std::string& path : programPaths) {
        // Only exact-path actions decide the toggle flags, while the actions come from every
        // matching path.
        const ActionEntries& own = entriesOfPath(byPath, path);
        bindings[path] = {actionsIn(byPath, path),
                          {key(), anyToggle(own, &ActionPreference::isDial),
                           anyToggle(own, &ActionPreference::isJogWheelControl),
                           lookup.findApplicationContextConfiguration(path)}};
    }
    return bindings;
}

std::optional<ActionPreference> ProfilePreference::findAction(const std::string& programPath,
                                                              uint32_t control) const {
    // Key order; returns a copy of the first match.
    for (const auto& [key, action] : actions_) {
        if (action.control() == control && action.appContextPath() == programPath) {
            return action;
        }
    }
    return std::nullopt;
}

bool ProfilePreference::dialToggle(const std::string& programPath) const {
    return anyToggle(entriesWithPath(actions_, programPath), &ActionPreference::isDial);
}

bool ProfilePreference::jogWheelToggle(const std::string& programPath) const {
    return anyToggle(entriesWithPath(actions_, programPath), &ActionPreference::isJogWheelControl);
}

EditResult::Refusal ProfilePreference::replaceAction(const ActionPreference& previous,
                                                     const ActionPreference& next) {
    using Refusal = EditResult::Refusal;
    if (next.isDefault()) {
        return Refusal::Invalid;
    }
    const std::string nextKey = next.key();
    // On this branch previous stays in actions_ untouched.
    if (!previous.isDefault() && previous.key() != nextKey) {
        // A new binding beside the old one: never over another binding, and
        // never a disabled one, which would only shadow the default.
        if (actions_.contains(nextKey)) {
            return Refusal::BindingExists;
        }
        if (next.actionType() == kActionTypeDisabled) {
            return Refusal::DisabledBesideBinding;
        }
        // emplace cannot replace here, since the key was just checked absent.
        actions_.emplace(nextKey, next);
        return Refusal::None;
    }
    // The dial and jog wheel keep an explicit empty binding, since their
    // toggle flag lives on it.
    if (next.isEmpty() && !previous.isDialOrJogWheel()) {
        // Here previous is default or shares next's key; erasing a key not in the map does
        // nothing.
        actions_.erase(previous.key());
    } else {
        actions_.insert_or_assign(nextKey, next);
    }
    return Refusal::None;
}

bool ProfilePreference::removeActionsOfContext(const std::string& configName) {
    // std::erase_if on a map returns how many entries it removed.
    return std::erase_if(actions_, [&](const auto& entry) {
               return entry.second.appContextName() == configName;
           }) != 0;
}

bool ProfilePreference::clearMacro(const std::string& macroKey) {
    bool cleared = false;
    for (auto& [key, action] : actions_) {
        // cleared is on the right so every action is visited, not just those up to the first hit.
        cleared = action.clearMacroIfNamed(macroKey) || cleared;
    }
    return cleared;
}
