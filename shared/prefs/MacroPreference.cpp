/*
 * Serialises a macro, meaning its name and its ordered groups, to JSON and back, and keeps each
 * group told of the macro's current name. The identity key is built once, from the base key and
 * the first non-empty name, and later renames leave it as it is. fromJson clears the key so that a
 * reload derives it afresh. Groups are shared pointers, so deepCopy swaps them for copies before
 * the copy may be edited apart.
 */
#include "shared/prefs/MacroPreference.h"

#include <utility>

#include "shared/prefs/ListUtils.h"
#include "shared/prefs/PreferenceJsonKeys.h"

MacroPreference::MacroPreference() : Preference(PreferenceKind::Macro) {}

bool MacroPreference::toJson(nlohmann::json& json) const {
    // Group elements are written whatever each group's toJson returns.
    if (!Preference::toJson(json)) {
        return false;
    }
    setPreferenceJsonString(json, PreferenceJsonKey::Name, name_);
    nlohmann::json groups = nlohmann::json::array();
    for (const auto& group : groups_) {
        nlohmann::json element = nlohmann::json::object();
        group->toJson(element);
        groups.push_back(std::move(element));
    }
    setPreferenceJsonValue(json, PreferenceJsonKey::MacroGroups, std::move(groups));
    return true;
}

bool MacroPreference::fromJson(const nlohmann::json& json) {
    // Clearing the key as well lets setName below derive it from the parsed name rather than keep
    // an earlier one.
    name_.clear();
    key_.clear();
    groups_.clear();
    // A failed common parse leaves the macro empty and is the only false return. A missing Name or
    // MacroGroups member still returns true and is left for isValid to judge.
    if (!parseCommon(json, true)) {
        return false;
    }
    std::string name;
    if (readPreferenceJsonString(json, PreferenceJsonKey::Name, name)) {
        setName(std::move(name));
    }
    const nlohmann::json* member = preferenceJsonValue(PreferenceJsonKey::MacroGroups, json);
    if (member == nullptr || !member->is_array()) {
        return true;
    }
    for (const nlohmann::json& element : *member) {
        // Each group starts at id 0 and learns its owner before parsing, so its validity check
        // sees this macro's name. A group whose JSON gives no other id is dropped.
        auto group = std::make_shared<MacroGroupPreference>(0);
        group->setOwnerMacro(this);
        if (group->fromJson(element) && group->isValid()) {
            groups_.push_back(std::move(group));
        }
    }
    return true;
}

bool MacroPreference::isValid() const {
    return Preference::isValid() && !name_.empty();
}

void MacroPreference::setName(std::string name) {
    name_ = std::move(name);
    // Example: a first setName("Turbo") fixes the key as the base key plus "#Turbo". A later
    // setName("Sprint") changes the name and the groups' owner names, but not the key.
    if (key_.empty() && !name_.empty()) {
        key_ = Preference::key() + "#" + name_;
    }
    for (const auto& group : groups_) {
        group->setOwnerMacro(this);
    }
}

std::shared_ptr<MacroPreference> MacroPreference::deepCopy() const {
    // The copy starts out sharing the group pointers until each is swapped for that group's own
    // deep copy.
    auto copy = std::make_shared<MacroPreference>(*this);
    for (std::shared_ptr<MacroGroupPreference>& group : copy->groups_) {
        group = group->deepCopy();
    }
    return copy;
}

void MacroPreference::addGroup(std::shared_ptr<MacroGroupPreference> group) {
    if (group == nullptr) {
        return;
    }
    // The group takes this macro's name before it is appended.
    group->setOwnerMacro(this);
    groups_.push_back(std::move(group));
}

void MacroPreference::removeGroup(const std::shared_ptr<MacroGroupPreference>& group) {
    removeFirstListItem(groups_, group);
}

void MacroPreference::moveGroup(int32_t from, int32_t to) {
    moveListItem(groups_, from, to);
}
