/*
 * Lets the QML step editor read and change one macro step in place. It maps the step's real action
 * type to the editor's five main choices and back, and maps wait presets to list rows. Every
 * setter acts only when a step is set. Only a new wait time saves the group's macro and announces
 * it to the agent.
 */
#include "ui/app/MacroGroupActionController.h"

#include "shared/prefs/ActionPresets.h"
#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/ButtonController.h"
#include "ui/app/IPCManager.h"
#include "ui/app/KeyCodeConversion.h"

namespace {

using Macro = MacroGroupActionController;
using Real = ButtonController::RealActionEnum;

// PressKey splits into two choices by the step's press-modifier flag.
Macro::MainMacroActionsEnum macroActionOf(const ActionPreference& action) {
    switch (action.actionType()) {
        case Real::PressKey:
            return action.isPressModifier() ? Macro::MacroAction_PressModifier
                                            : Macro::MacroAction_TypeKeystroke;
        case Real::TypeText:
            return Macro::MacroAction_TypeText;
        case Real::Command:
            return Macro::MacroAction_OpenFile;
        case Real::LeftClick:
        case Real::RightClick:
        case Real::LeftDoubleClick:
        case Real::LeftTripleClick:
        case Real::ClickLock:
        case Real::MouseAndSystemControls:
            return Macro::MacroAction_MouseAndSystemControls;
        default:
            // Only the VolumeUp to ScrollRight range counts as a mouse or system control; any
            // other type returns MacroAction_Count.
            return action.actionType() >= Real::VolumeUp && action.actionType() <= Real::ScrollRight
                       ? Macro::MacroAction_MouseAndSystemControls
                       : Macro::MacroAction_Count;
    }
}

}  // namespace

int MacroGroupActionController::waitTimeRow(uint32_t preset) {
    // Preset 0, and any at or above kMacroWaitTimeNone, go to row 0.
    if (preset == 0 || preset >= kMacroWaitTimeNone) {
        return 0;
    }
    const auto p = static_cast<int>(preset);
    // Each group of three presets has a separator before it: preset 1 gives 1 + 3/3 = 2, preset 3
    // gives 3 + 5/3 = 4, preset 4 gives 4 + 6/3 = 6, so rows 1 and 5 are separators.
    return p + (p + 2) / 3;
}

uint32_t MacroGroupActionController::waitTimePreset(int row) {
    if (row <= 0) {
        return 0;
    }
    // The inverse: row 2 gives 2 - 0 - 1 = 1, row 6 gives 6 - 1 - 1 = 4; a separator row gives the
    // preset before it, e.g. row 5 gives 3, and row 1 gives 0.
    return static_cast<uint32_t>(row - (row - 1) / 4 - 1);
}

MacroGroupActionController::MacroGroupActionController(QObject* parent)
    : MacroGroupActionController(ApplicationManager::instance(), parent) {}

MacroGroupActionController::MacroGroupActionController(ApplicationManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {}

int MacroGroupActionController::editPressKey() const {
    return action_ ? KeyCodeConversion::uiKeyFromKeyCode(action_->keyCode()) : 0;
}

void MacroGroupActionController::setEditPressKey(int uiKey) {
    const int64_t keyCode = KeyCodeConversion::keyCodeFromUiKey(uiKey);
    // An unchanged key code sets nothing and emits nothing.
    if (!action_ || action_->keyCode() == keyCode) {
        return;
    }
    action_->setKeyCode(keyCode);
    emit macroActionChanged();
}

int MacroGroupActionController::editActionType() const {
    return action_ ? macroActionOf(*action_) : MacroAction_Count;
}

void MacroGroupActionController::setEditActionType(int macroAction) {
    // Indexed by MainMacroActionsEnum: both keystroke and modifier choices are PressKey steps,
    // told apart by the press-modifier flag.
    static constexpr uint32_t kTypes[] = {Real::PressKey, Real::PressKey, Real::TypeText,
                                          Real::Command, Real::MouseAndSystemControls};
    if (!action_ || macroAction < 0 || macroAction >= MacroAction_Count) {
        return;
    }
    const uint32_t type = kTypes[macroAction];
    const bool pressModifier = macroAction == MacroAction_PressModifier;
    // Picking the choice already shown returns here, so reset does not wipe the step's key, text
    // or command.
    if (action_->actionType() == type &&
        (type != Real::PressKey || action_->isPressModifier() == pressModifier)) {
        return;
    }
    // Reset clears whatever the old type held before the new type and flag are set.
    action_->reset();
    action_->setActionType(type);
    action_->setPressModifier(pressModifier);
    emit macroActionChanged();
}

int MacroGroupActionController::realActionType() const {
    return action_ ? static_cast<int>(action_->actionType()) : 0;
}

void MacroGroupActionController::setRealActionType(int actionType) {
    if (!action_) {
        return;
    }
    // The type is set as given, without reset, so the step's other values stay.
    action_->setActionType(static_cast<uint32_t>(actionType));
    emit macroActionChanged();
}

int MacroGroupActionController::indexWaitTimeType() const {
    return action_ ? waitTimeRow(action_->waitTimeType()) : 0;
}

void MacroGroupActionController::setIndexWaitTimeType(int row) {
    if (!action_) {
        return;
    }
    action_->setWaitTimeType(waitTimePreset(row));
    // The group is held weakly; if it is gone, lock() gives null to saveMacroOfGroup.
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().saveMacroOfGroup(group_.lock()));
}

void MacroGroupActionController::setStep(const std::shared_ptr<MacroGroupPreference>& group,
                                         std::shared_ptr<ActionPreference> action) {
    group_ = group;
    action_ = std::move(action);
}

bool MacroGroupActionController::getModifierStatus(ModifierType modif) const {
    return action_ && action_->modifier(modif);
}

void MacroGroupActionController::setEditModifierStatus(ModifierType modif, bool status) {
    if (action_) {
        action_->setModifier(modif, status);
    }
}

void MacroGroupActionController::setEditCommandAndCommandArgs(const QString& command,
                                                              const QString& commandArgs) {
    if (!action_) {
        return;
    }
    action_->setCommandOrText(command.toStdString(), commandArgs.toStdString());
    emit macroActionChanged();
}

QString MacroGroupActionController::getCommandName() const {
    return action_ ? QString::fromStdString(action_->command()) : QString();
}

QString MacroGroupActionController::getTypeText() const {
    return action_ ? QString::fromStdString(action_->textToWrite()) : QString();
}
