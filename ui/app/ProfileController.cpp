/*
 * Presents one device profile to the QML editor as three button lists: main, dial and jog wheel.
 * Each list is a range of control ids read out of a map of ButtonController objects. rebuild fills
 * that map, and a second map for global actions, from an action table, then rereads the dial and
 * jog wheel toggle flags. Edits go to the application manager's preferences store and are
 * announced over its IPC manager. toggleDial and toggleJogWheel flip one flag across a whole range
 * and save it once.
 */
#include "ui/app/ProfileController.h"

#include <QQmlEngine>

#include <utility>
#include <vector>

#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/IPCManager.h"

namespace {

// Both ends of each range are inclusive, so a range's count is last minus first plus one.
constexpr uint32_t kDialFirst = ButtonController::Button_DialLeft;
constexpr uint32_t kDialLast = ButtonController::Button_DialRight;
constexpr uint32_t kJogWheelFirst = ButtonController::Button_JogWheelZone0;
constexpr uint32_t kJogWheelLast = ButtonController::Button_JogWheelTransition1to0;
constexpr qsizetype kDialButtons = kDialLast - kDialFirst + 1;
constexpr qsizetype kJogWheelButtons = kJogWheelLast - kJogWheelFirst + 1;

}  // namespace

// Device model 1 gives 15 main buttons and model 2 gives 5. Any other model gives 0, which leaves
// the main list empty.
int ProfileController::mainButtonCount(uint32_t deviceModel) {
    static const std::map<uint32_t, int> counts = {{1, 15}, {2, 5}};
    const auto found = counts.find(deviceModel);
    return found == counts.end() ? 0 : found->second;
}

ProfileController::ProfileController(QObject* parent)
    : ProfileController(ApplicationManager::instance(), parent) {}

ProfileController::ProfileController(ApplicationManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {}

// With no profile set, this reports the fixed value 2, and modelType reports 3.
int ProfileController::productType() const {
    return profile_ ? static_cast<int>(profile_->deviceType()) : 2;
}

int ProfileController::modelType() const {
    return profile_ ? static_cast<int>(profile_->deviceModel()) : 3;
}

QString ProfileController::name() const {
    return profile_ ? QString::fromStdString(profile_->name()) : QString();
}

bool ProfileController::isDefault() const {
    return profile_ && profile_->isDefault();
}

QString ProfileController::profileKey() const {
    return profile_ ? QString::fromStdString(profile_->key()) : QString();
}

// One static ButtonList serves every ProfileController; the owner comes from the list's object.
// The main list starts at control 0, and its length is recomputed from the current profile on each
// count, so it follows setProfile without a new list property.
QQmlListProperty<ButtonController> ProfileController::listMainButtons() {
    static const ButtonList list{
        0, [](const ProfileController& owner) -> qsizetype {
            return owner.profile_ ? mainButtonCount(owner.profile_->deviceModel()) : 0;
        }};
    return buttonList(list);
}

QQmlListProperty<ButtonController> ProfileController::listDialButtons() {
    // The dial and jog wheel lists have a fixed length, whether or not a profile is set.
    static const ButtonList list{kDialFirst, [](const ProfileController&) { return kDialButtons; }};
    return buttonList(list);
}

QQmlListProperty<ButtonController> ProfileController::listJogWheelButtons() {
    static const ButtonList list{kJogWheelFirst,
                                 [](const ProfileController&) { return kJogWheelButtons; }};
    return buttonList(list);
}

// The list has no append, replace or remove-last functions. data is a void pointer, so the static
// ButtonList is cast to non-const, but it is only ever read through it.
QQmlListProperty<ButtonController> ProfileController::buttonList(const ButtonList& list) {
    return QQmlListProperty<ButtonController>(this, const_cast<ButtonList*>(&list), nullptr,
                                              &listCount, &listAt, &listClear, nullptr, nullptr);
}

// An object that is not a ProfileController counts as an empty list.
qsizetype ProfileController::listCount(QQmlListProperty<ButtonController>* list) {
    const auto* owner = qobject_cast<ProfileController*>(list->object);
    return owner ? static_cast<const ButtonList*>(list->data)->count(*owner) : 0;
}

// Maps a list index to control first plus index; index 2 of the dial list is kDialFirst + 2. The
// result is still null when no ButtonController exists yet for that control.
ButtonController* ProfileController::listAt(QQmlListProperty<ButtonController>* list,
                                            qsizetype index) {
    const auto* owner = qobject_cast<ProfileController*>(list->object);
    if (!owner || index < 0 || index >= listCount(list)) {
        return nullptr;
    }
    const uint32_t first = static_cast<const ButtonList*>(list->data)->first;
    return owner->button(first + static_cast<uint32_t>(index));
}

// Clearing any one of the three lists drops every button in buttons_, not just that list's range;
// globalButtons_ is left alone. deleteLater defers the deletion to the event loop, so the objects
// stay valid until the current event ends.
void ProfileController::listClear(QQmlListProperty<ButtonController>* list) {
    auto* owner = qobject_cast<ProfileController*>(list->object);
    if (!owner) {
        return;
    }
    for (auto& [control, button] : owner->buttons_) {
        button->deleteLater();
    }
    owner->buttons_.clear();
    emit owner->listButtonsUpdated();
}

// Returns null for controls at or beyond Button_Count and for controls rebuild has not created.
// Marking the object as C++-owned keeps the QML engine from deleting it once scripts hold it.
ButtonController* ProfileController::button(uint32_t control) const {
    const auto found = buttons_.find(control);
    if (control >= ButtonController::Button_Count || found == buttons_.end()) {
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(found->second, QQmlEngine::CppOwnership);
    return found->second;
}

bool ProfileController::appSpecificActive() const {
    return profile_ && profile_->appSpecificActive();
}

// With no profile, or when the profile's setter returns false, nothing is committed and no signal
// is emitted.
void ProfileController::setAppSpecificActive(bool active) {
    if (!profile_ || !profile_->setAppSpecificActive(active)) {
        return;
    }
    // The profile's tables stay as they are: they hold its application-specific actions
    // either way, and only the agent applies the flag.
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().commit(
                                            true, PreferencesChange::settingsOf(profile_->key())));
    emit appSpecificActiveChanged();
}

// The flag and its signal change only when toggleRange gives a value, that is, when the range's
// first control has a ButtonController.
void ProfileController::toggleDial(const QString& appContext) {
    if (const auto toggled = toggleRange({kDialFirst, kDialLast}, appContext)) {
        isDialToggled_ = *toggled;
        emit isDialToggledUpdated();
    }
}

void ProfileController::toggleJogWheel(const QString& appContext) {
    if (const auto toggled = toggleRange({kJogWheelFirst, kJogWheelLast}, appContext)) {
        isJogWheelToggled_ = *toggled;
        emit isJogWheelToggledUpdated();
    }
}

// The new flag is the opposite of the first bound control's current flag, and every bound control
// gets it. So controls holding true and false both end up false. Null means the range's first
// control does not exist yet.
std::optional<bool> ProfileController::toggleRange(ControlRange range, const QString& appContext) {
    ButtonController* const first = button(range.first);
    if (!first) {
        return std::nullopt;
    }
    // Bound means the control has a ButtonController whose action is not the default.
    std::vector<ButtonController*> bound;
    for (uint32_t control = range.first; control <= range.last; ++control) {
        ButtonController* controller = button(control);
        if (controller && !controller->isDefault()) {
            bound.push_back(controller);
        }
    }
    if (bound.empty()) {
        // Nothing bound yet: the first control becomes a disabled action that carries the flag.
        const bool toggled = !first->toggle();
        first->prepareForButtonEdit();
        first->setEditActionType(ButtonController::Action_Disabled);
        first->setEditToggle(toggled);
        first->applyEditSettings(appContext, true);
        return toggled;
    }
    const bool toggled = !bound.front()->toggle();
    // One file write and one message to the agent for the whole range.
    for (ButtonController* controller : bound) {
        controller->prepareForButtonEdit();
        controller->setEditToggle(toggled);
        controller->applyEditSettings(appContext, false);
    }
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().saveAndNotify(
                     PreferencesChange::actionsOf(profile_ ? profile_->key() : std::string())));
    return toggled;
}

// A negative btn returns null even though its cast value is looked up first. Only rebuild calls
// with an empty context path fill globalButtons_.
ButtonController* ProfileController::getActionDefaultProfileSetting(int btn) const {
    const auto found = globalButtons_.find(static_cast<uint32_t>(btn));
    if (btn < 0 || found == globalButtons_.end()) {
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(found->second, QQmlEngine::CppOwnership);
    return found->second;
}

// Neither map is rebuilt here. With emitChange false, the caller decides when QML hears of the new
// profile.
void ProfileController::setProfile(std::shared_ptr<ProfilePreference> profile, bool emitChange) {
    profile_ = std::move(profile);
    if (emitChange) {
        emit profilePreferenceChange();
    }
}

// Emits even when the value is unchanged.
void ProfileController::setSelected(bool selected) {
    isSelected_ = selected;
    emit isSelectedChanged();
}

// Queued, so QML rereads the profile and flag only after the code that emitted prefsUpdated has
// returned to the event loop.
void ProfileController::connectOwner(ApplicationController* owner) {
    connect(owner, &ApplicationController::prefsUpdated, this,
            &ProfileController::profilePreferenceChange, Qt::QueuedConnection);
    connect(owner, &ApplicationController::prefsUpdated, this,
            &ProfileController::appSpecificActiveChanged, Qt::QueuedConnection);
}

// Controls missing from actions keep their earlier action. The global map is refreshed only for
// the table with an empty context path.
void ProfileController::rebuild(const ControlActionMap& actions, const std::string& contextPath) {
    updateButtons(buttons_, actions);
    if (contextPath.empty()) {
        updateButtons(globalButtons_, actions);
    }
    readToggle({kDialFirst, kDialLast}, isDialToggled_, &ProfileController::isDialToggledUpdated);
    readToggle({kJogWheelFirst, kJogWheelLast}, isJogWheelToggled_,
               &ProfileController::isJogWheelToggledUpdated);
    emit listButtonsUpdated();
}

// ButtonController objects are created lazily, parented to this profile, and then reused, so
// pointers QML already holds stay valid. Entries are never removed here.
void ProfileController::updateButtons(ButtonMap& buttons, const ControlActionMap& actions) {
    for (const auto& [control, action] : actions) {
        auto found = buttons.find(control);
        if (found == buttons.end()) {
            found = buttons
                        .emplace(control, new ButtonController(manager_.preferencesStore(),
                                                               manager_.ipcManager(), this))
                        .first;
        }
        found->second->setAction(action);
    }
}

// The flag comes from the first bound control in the range, and the signal is emitted only then. A
// range with nothing bound leaves both the flag and the signal untouched.
void ProfileController::readToggle(ControlRange range, bool& toggled,
                                   void (ProfileController::*notify)()) {
    for (uint32_t control = range.first; control <= range.last; ++control) {
        const ButtonController* controller = button(control);
        if (controller && !controller->isDefault()) {
            toggled = controller->toggle();
            emit(this->*notify)();
            return;
        }
    }
}

// Only the profile's own buttons are visited; globalButtons_ is not.
void ProfileController::clearMacroIfNamed(const std::string& macroKey) {
    for (auto& [control, button] : buttons_) {
        button->clearMacroIfNamed(macroKey);
    }
}
