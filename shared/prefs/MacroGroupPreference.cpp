/*
 * Serialises a macro group to JSON and back, keeps its ordered list of shared action preferences,
 * and builds its identity key from the owning macro's name and the group id. fromJson fills the id
 * and actions into an existing group and sets each parsed action's owner to this group before
 * judging it. The owner is held only as a name. MacroPreference sets it through setOwnerMacro when
 * it adds a group, when it parses one and when it is renamed.
 */
#include "shared/prefs/MacroGroupPreference.h"

#include <utility>

#include "shared/prefs/ListUtils.h"
#include "shared/prefs/MacroPreference.h"
#include "shared/prefs/PreferenceJsonKeys.h"

MacroGroupPreference::MacroGroupPreference(uint32_t macroGroupID)
    : Preference(PreferenceKind::MacroGroup), macroGroupID_(macroGroupID) {}

bool MacroGroupPreference::toJson(nlohmann::json& json) const {
    // When the base refuses, nothing of the group is written. Each action writes into a fresh
    // object and its own return value is not checked, so every action yields an element.
    if (!Preference::toJson(json)) {
        return false;
    }
    setPreferenceJsonValue(json, PreferenceJsonKey::MacroGroupID, nlohmann::json(macroGroupID_));
    nlohmann::json actions = nlohmann::json::array();
    for (const auto& action : actions_) {
        nlohmann::json element = nlohmann::json::object();
        action->toJson(element);
        actions.push_back(std::move(element));
    }
    setPreferenceJsonValue(json, PreferenceJsonKey::Actions, std::move(actions));
    return true;
}

bool MacroGroupPreference::fromJson(const nlohmann::json& json) {
    // The outcome of the common fields is what this returns, but the id and actions below are read
    // even when it is false.
    const bool common = parseCommon(json, true);
    // An id outside 32 bits is refused rather than cut down to another group's number.
    readPreferenceJsonUint32(json, PreferenceJsonKey::MacroGroupID, macroGroupID_);
    // A missing or non-array Actions member leaves the held actions alone. Parsed actions are
    // appended to any the group already holds.
    const nlohmann::json* member = preferenceJsonValue(PreferenceJsonKey::Actions, json);
    if (member == nullptr || !member->is_array()) {
        return common;
    }
    for (const nlohmann::json& element : *member) {
        auto action = std::make_shared<ActionPreference>();
        if (!action->fromJson(element)) {
            continue;
        }
        // The owner is set before the validity check, so the check sees the action as part of this
        // group. Actions that parse but are invalid are dropped without a trace.
        action->setOwnerMacroGroup(this);
        if (action->isValid()) {
            actions_.push_back(std::move(action));
        }
    }
    return common;
}

bool MacroGroupPreference::isValid() const {
    // A group built with id 0, as MacroPreference::fromJson builds them, stays invalid unless its
    // JSON supplies another id.
    return macroGroupID_ != 0 && ownerMacroName_.has_value();
}

std::string MacroGroupPreference::key() const {
    // Example: owner "Boost" and id 3 give the base key followed by "#Boost#3". With no owner it
    // is the base key followed by "#none_macro#3".
    return Preference::key() + "#" + ownerMacroName_.value_or("none_macro") + "#" +
           std::to_string(macroGroupID_);
}

std::shared_ptr<MacroGroupPreference> MacroGroupPreference::deepCopy() const {
    // The copy constructor leaves both groups sharing the same action objects. Each pointer is
    // then swapped for a freshly copy-constructed ActionPreference.
    auto copy = std::make_shared<MacroGroupPreference>(*this);
    for (std::shared_ptr<ActionPreference>& action : copy->actions_) {
        action = std::make_shared<ActionPreference>(*action);
    }
    return copy;
}

void MacroGroupPreference::addAction(std::shared_ptr<ActionPreference> action) {
    if (action != nullptr) {
        actions_.push_back(std::move(action));
    }
}

void MacroGroupPreference::removeAction(const std::shared_ptr<ActionPreference>& action) {
    removeFirstListItem(actions_, action);
}

void MacroGroupPreference::moveAction(int32_t from, int32_t to) {
    moveListItem(actions_, from, to);
}

void MacroGroupPreference::setOwnerMacro(const MacroPreference* macro) {
    // The name is copied as it is now, so a rename reaches the group only when the macro calls
    // this again.
    ownerMacroName_ = macro != nullptr ? std::optional(macro->name()) : std::nullopt;
}
