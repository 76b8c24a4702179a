/*
 * Converts one control binding to and from preference JSON and builds default bindings. Macro and
 * application-context names are resolved through the current PreferencesLookup, and macros are
 * stored by key. A default comes from the per-model table, with the profile's per-application
 * toggles and context applied on top. key() and specificity() are how bindings are told apart and
 * ranked, and timings are matched against the preset tables by value.
 */
#include "shared/prefs/ActionPreference.h"

#include <utility>

#include "shared/prefs/DefaultActions.h"
#include "shared/prefs/KeyNames.h"
#include "shared/prefs/MacroGroupPreference.h"
#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferenceJsonKeys.h"
#include "shared/prefs/PreferencesLookup.h"
#include "shared/prefs/ProfilePreference.h"

namespace {

// Controls 15 and 16 count as dials, and 17 through 59 as jog-wheel controls; isDial and
// isJogWheelControl test both ends inclusively.
constexpr uint32_t kFirstDialControl = 15;
constexpr uint32_t kLastDialControl = 16;
constexpr uint32_t kFirstJogWheelControl = 17;
constexpr uint32_t kLastJogWheelControl = 59;

// Casts to the signed index that the name table takes. fromJson maps the name back with
// controlIndexFromName.
std::string controlName(uint32_t control) {
    return controlNameFromIndex(static_cast<int32_t>(control));
}

// The smallest index of a preset equal to timing; fallback when none is.
template <typename Presets>
uint32_t presetIndex(const Presets& presets, ActionTiming timing, uint32_t fallback) {
    for (uint32_t i = 0; i < presets.size(); ++i) {
        if (presets[i] == timing) {
            return i;
        }
    }
    return fallback;
}

}  // namespace

ActionPreference::ActionPreference() : Preference(PreferenceKind::Action) {}

ActionPreference::ActionPreference(uint32_t deviceType, uint32_t deviceModel, uint32_t control,
                                   ApplicationContextConfiguration context)
    : Preference(PreferenceKind::Action, deviceType, deviceModel, false, ""),
      control_(control),
      context_(std::move(context)) {}

ActionPreference ActionPreference::makeDefault(uint32_t deviceModel, uint32_t control,
                                               const ProfilePreference& profile,
                                               const std::string& programPath) {
    // Looks the application defaults up on every call. For many controls of one profile, call
    // applicationDefaults once and pass the result to the other overload.
    return makeDefault(deviceModel, control, applicationDefaults(profile, programPath));
}

ActionPreference::ApplicationDefaults ActionPreference::applicationDefaults(
    const ProfilePreference& profile, const std::string& programPath) {
    // The toggles depend on programPath, so one profile can set dial and jog-wheel toggles
    // differently per application. The context is the store's configuration for that program.
    return {profile.key(), profile.dialToggle(programPath), profile.jogWheelToggle(programPath),
            PreferencesLookup::current().findApplicationContextConfiguration(programPath)};
}

ActionPreference ActionPreference::makeDefault(uint32_t deviceModel, uint32_t control,
                                               const ApplicationDefaults& defaults) {
    // Starts unset on kControlNone. With no table entry it stays that way, except that the context
    // is still filled in.
    ActionPreference action;
    if (const ActionPreference* entry = findDefaultAction(deviceModel, control)) {
        action = *entry;
        // Only dials and jog-wheel controls take the profile's toggle; any other control keeps the
        // toggle of its table entry.
        if (action.isDial()) {
            action.toggle_ = defaults.dialToggle;
        } else if (action.isJogWheelControl()) {
            action.toggle_ = defaults.jogWheelToggle;
        }
        // The profile key is set only for a table entry, which is why a control the model lacks
        // gives an action that isValid rejects.
        action.profile_ = defaults.profileKey;
    }
    action.context_ = defaults.context;
    return action;
}

bool ActionPreference::toJson(nlohmann::json& json) const {
    // Only an existing object is written into; any other JSON value is left as it is and false is
    // returned.
    if (!json.is_object()) {
        return false;
    }
    using Key = PreferenceJsonKey;
    setPreferenceJsonString(json, Key::Comment, comment());
    setPreferenceJsonString(json, Key::ActionType, actionTypeName());
    setPreferenceJsonString(json, Key::KeyCode, keyNameFromCode(static_cast<int32_t>(keyCode_)));
    setPreferenceJsonString(json, Key::TextToWrite, textToWrite_);
    // The control is stored by name under the MouseButton key, not as its index.
    setPreferenceJsonString(json, Key::MouseButton, controlName(control_));
    setPreferenceJsonBool(json, Key::UseCtrl, useCtrl_);
    setPreferenceJsonBool(json, Key::UseAlt, useAlt_);
    setPreferenceJsonBool(json, Key::UseShift, useShift_);
    setPreferenceJsonBool(json, Key::UseSpecial, useSpecial_);
    setPreferenceJsonString(json, Key::Command, command_);
    setPreferenceJsonString(json, Key::CommandArgs, commandArgs_);
    // The macro name is written only for Run_Macro actions; every other type writes an empty
    // string even when macroKey_ is set.
    setPreferenceJsonString(json, Key::MacroToRun,
                            actionType_ == kActionTypeRunMacro ? macroToRunName() : "");
    setPreferenceJsonInt(json, Key::Repeat, timing_.repeat);
    setPreferenceJsonInt(json, Key::DelayRepeat, timing_.delayRepeat);
    setPreferenceJsonInt(json, Key::StartDelay, timing_.startDelay);
    setPreferenceJsonString(json, Key::Profile, profile_);
    setPreferenceJsonString(json, Key::AppContextConfig, context_.configName());
    setPreferenceJsonString(json, Key::AppWindowName, appWindowName_);
    setPreferenceJsonBool(json, Key::Toggle, toggle_);
    setPreferenceJsonString(json, Key::SwitchToProfile, switchToProfile_);
    return true;
}

bool ActionPreference::fromJson(const nlohmann::json& json) {
    using Key = PreferenceJsonKey;
    std::string text;
    // Each member is read only when present, so absent members keep whatever this object already
    // held.
    if (readPreferenceJsonString(json, Key::MouseButton, text)) {
        control_ = static_cast<uint32_t>(controlIndexFromName(text));
    }
    readPreferenceJsonString(json, Key::TextToWrite, textToWrite_);
    if (readPreferenceJsonString(json, Key::KeyCode, text)) {
        keyCode_ = keyCodeFromName(text);
    }
    readPreferenceJsonBool(json, Key::UseCtrl, useCtrl_);
    readPreferenceJsonBool(json, Key::UseAlt, useAlt_);
    readPreferenceJsonBool(json, Key::UseShift, useShift_);
    readPreferenceJsonBool(json, Key::UseSpecial, useSpecial_);
    // The type has to be read before readMacroToRun, which clears or checks the macro according to
    // it and may turn the type into disabled.
    readActionType(json);
    readPreferenceJsonString(json, Key::Command, command_);
    readPreferenceJsonString(json, Key::CommandArgs, commandArgs_);
    if (readPreferenceJsonString(json, Key::Comment, text)) {
        setComment(text);
    }
    readMacroToRun(json);
    readTiming(json);
    readContext(json);
    readPreferenceJsonString(json, Key::AppWindowName, appWindowName_);
    readPreferenceJsonBool(json, Key::Toggle, toggle_);
    readPreferenceJsonString(json, Key::SwitchToProfile, switchToProfile_);
    return true;
}

void ActionPreference::readActionType(const nlohmann::json& json) {
    std::string name;
    if (!readPreferenceJsonString(json, PreferenceJsonKey::ActionType, name)) {
        return;
    }
    // A name the table does not know reads as disabled rather than unset, so
    // the binding survives as an explicit "nothing".
    const auto type = static_cast<uint32_t>(actionTypeFromName(name));
    actionType_ = type == kActionTypeUnset ? kActionTypeDisabled : type;
}

void ActionPreference::readMacroToRun(const nlohmann::json& json) {
    // A non-macro action keeps no macro key, not even one set before this read.
    if (actionType_ != kActionTypeRunMacro) {
        macroKey_.clear();
        return;
    }
    std::string name;
    // A Run_Macro action without a MacroToRun member keeps its previous key.
    if (!readPreferenceJsonString(json, PreferenceJsonKey::MacroToRun, name)) {
        return;
    }
    macroKey_ = PreferencesLookup::current().macroKey(name);
    // A name the store does not know gives an empty key. The action is then disabled instead of
    // running an unnamed macro.
    if (macroKey_.empty()) {
        actionType_ = kActionTypeDisabled;
    }
}

void ActionPreference::readTiming(const nlohmann::json& json) {
    readPreferenceJsonInt32(json, PreferenceJsonKey::Repeat, timing_.repeat);
    readPreferenceJsonInt32(json, PreferenceJsonKey::DelayRepeat, timing_.delayRepeat);
    readPreferenceJsonInt32(json, PreferenceJsonKey::StartDelay, timing_.startDelay);
}

void ActionPreference::readContext(const nlohmann::json& json) {
    std::string name;
    if (readPreferenceJsonString(json, PreferenceJsonKey::AppContextConfig, name)) {
        // An unknown name replaces any earlier context with the store's empty configuration.
        context_ = PreferencesLookup::current().applicationContextConfiguration(name);
    }
}

bool ActionPreference::isValid() const {
    // Unset, and any type numbered above it, fails. The action also needs either a profile key or
    // an owning macro group.
    return Preference::isValid() && actionType_ < kActionTypeUnset &&
           (!profile_.empty() || ownerGroupId_.has_value());
}

std::string ActionPreference::key() const {
    // Example: base "B", context "Ctx", no window name, a control named "N" and group 7 give
    // "B#Ctx##N#7". An empty field still leaves its separators, so each part keeps its position.
    std::string key = Preference::key() + "#" + context_.configName() + "#" + appWindowName_ + "#" +
                      controlName(control_);
    if (ownerGroupId_) {
        key += "#" + std::to_string(*ownerGroupId_);
    }
    return key;
}

uint32_t ActionPreference::specificity() const {
    // A context outweighs a window name, 10000 to 1000, so a context-only binding ranks above a
    // window-only one. Both together add 11000 to the base.
    return Preference::specificity() + (context_.configName().empty() ? 0U : 10000U) +
           (appWindowName_.empty() ? 0U : 1000U);
}

void ActionPreference::copyFrom(const Preference* other) {
    // From another action, everything is assigned, including the owner group and the context.
    // Other kinds share only the base fields.
    if (const auto* action = dynamic_cast<const ActionPreference*>(other)) {
        *this = *action;
        return;
    }
    Preference::copyFrom(other);
}

bool ActionPreference::operator==(const ActionPreference& other) const {
    return actionType_ == other.actionType_ && control_ == other.control_ &&
           textToWrite_ == other.textToWrite_ && keyCode_ == other.keyCode_ &&
           useCtrl_ == other.useCtrl_ && useAlt_ == other.useAlt_ && useShift_ == other.useShift_ &&
           useSpecial_ == other.useSpecial_ && command_ == other.command_ &&
           commandArgs_ == other.commandArgs_ &&
           context_.configName() == other.context_.configName() &&
           appWindowName_ == other.appWindowName_ && profile_ == other.profile_ &&
           macroKey_ == other.macroKey_ && timing_ == other.timing_ && toggle_ == other.toggle_ &&
           comment() == other.comment() && switchToProfile_ == other.switchToProfile_;
}

void ActionPreference::reset() {
    actionType_ = kActionTypeUnset;
    textToWrite_.clear();
    command_.clear();
    commandArgs_.clear();
    macroKey_.clear();
    keyCode_ = 0;
    useCtrl_ = useAlt_ = useShift_ = useSpecial_ = false;
    // Only a timing that matches a nonzero repeat preset is changed. A timing that matches none
    // reads as repeatType 0 and is kept as it is.
    if (repeatType() != 0) {
        timing_ = RepeatTypePresets[0];
    }
}

bool ActionPreference::clearMacroIfNamed(const std::string& macroKey) {
    // An empty macroKey matches an action that has no macro, and it returns true with nothing to
    // clear.
    if (macroKey_ != macroKey) {
        return false;
    }
    macroKey_.clear();
    if (actionType_ == kActionTypeRunMacro) {
        actionType_ = kActionTypeDisabled;
    }
    return true;
}

uint32_t ActionPreference::repeatType() const {
    return presetIndex(RepeatTypePresets, timing_, 0);
}

void ActionPreference::setRepeatType(uint32_t index) {
    // Since repeatType falls back to 0, asking for preset 0 on a timing that matches no preset
    // leaves that timing in place.
    if (index >= RepeatTypePresets.size() || index == repeatType()) {
        return;
    }
    timing_ = RepeatTypePresets[index];
}

uint32_t ActionPreference::waitTimeType() const {
    return presetIndex(MacroWaitTimePresets, timing_, kMacroWaitTimeNone);
}

void ActionPreference::setWaitTimeType(uint32_t index) {
    // Unlike setRepeatType, any index in range overwrites the timing; an index out of range leaves
    // it unchanged.
    if (index >= MacroWaitTimePresets.size()) {
        return;
    }
    timing_ = MacroWaitTimePresets[index];
}

bool ActionPreference::modifier(int32_t i) const {
    switch (i) {
        case 0:
            return useShift_;
        case 1:
            return useAlt_;
        case 2:
            return useCtrl_;
        case 3:
            return useSpecial_;
        default:
            return false;
    }
}

void ActionPreference::setModifier(int32_t i, bool use) {
    switch (i) {
        case 0:
            useShift_ = use;
            break;
        case 1:
            useAlt_ = use;
            break;
        case 2:
            useCtrl_ = use;
            break;
        case 3:
            useSpecial_ = use;
            break;
        default:
            break;
    }
}

void ActionPreference::setCommandOrText(std::string commandOrText, std::string commandArgs) {
    if (actionType_ == kActionTypeCommand) {
        command_ = std::move(commandOrText);
        commandArgs_ = std::move(commandArgs);
    } else if (actionType_ == kActionTypeTypeText) {
        textToWrite_ = std::move(commandOrText);
    }
}

bool ActionPreference::isDial() const {
    return control_ >= kFirstDialControl && control_ <= kLastDialControl;
}

bool ActionPreference::isJogWheelControl() const {
    return control_ >= kFirstJogWheelControl && control_ <= kLastJogWheelControl;
}

bool ActionPreference::isDialOrJogWheel() const {
    return isDial() || isJogWheelControl();
}

bool ActionPreference::isEmpty() const {
    return actionType_ == kActionTypeDisabled && comment().empty();
}

void ActionPreference::setAppContextByName(const std::string& configName) {
    context_ = PreferencesLookup::current().applicationContextConfiguration(configName);
}

void ActionPreference::setMacroToRunByName(const std::string& macroName) {
    macroKey_ = PreferencesLookup::current().macroKey(macroName);
}

std::string ActionPreference::macroToRunName() const {
    return PreferencesLookup::current().macroName(macroKey_);
}

std::string ActionPreference::actionTypeName() const {
    return actionTypeNameFromType(static_cast<int32_t>(actionType_));
}

void ActionPreference::setOwnerMacroGroup(const MacroGroupPreference* group) {
    // Only the group's number is stored. A null group clears it, after which isValid requires a
    // profile key.
    ownerGroupId_ = group != nullptr ? std::optional(group->macroGroupID()) : std::nullopt;
}
