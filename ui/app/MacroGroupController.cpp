/*
 * Presents one macro group's steps to QML as MacroGroupActionController objects. setGroup rebuilds
 * them, matching by step pointer so a kept step keeps its controller. A new step is drafted in
 * editAction_ by generateNewMacroActionInEdit and added to the group only by applyEditSettings.
 * Moves and deletions go straight to the store or group. Each change is saved as the group's macro
 * and announced to the agent once saved, and prefsUpdated from the owner rebuilds the list.
 */
#include "ui/app/MacroGroupController.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>

#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/IPCManager.h"

namespace {

MacroGroupActionController* forQml(const std::shared_ptr<MacroGroupActionController>& step) {
    if (step) {
        // The controllers are owned by shared pointers here, so QML must not delete them when
        // collecting its wrappers; a null step stays null.
        QQmlEngine::setObjectOwnership(step.get(), QQmlEngine::CppOwnership);
    }
    return step.get();
}

}  // namespace

MacroGroupController::MacroGroupController(QObject* parent)
    : MacroGroupController(ApplicationManager::instance(), parent) {}

MacroGroupController::MacroGroupController(ApplicationManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {}

QQmlListProperty<MacroGroupActionController>
MacroGroupController::listMacroGroupActionControllers() {
    return QQmlListProperty<MacroGroupActionController>(this, nullptr, &actionCount, &actionAt);
}

qsizetype MacroGroupController::actionCount(QQmlListProperty<MacroGroupActionController>* list) {
    const auto* owner = qobject_cast<MacroGroupController*>(list->object);
    return owner ? static_cast<qsizetype>(owner->actions_.size()) : 0;
}

MacroGroupActionController* MacroGroupController::actionAt(
    QQmlListProperty<MacroGroupActionController>* list, qsizetype index) {
    const auto* owner = qobject_cast<MacroGroupController*>(list->object);
    if (!owner || index < 0 || index >= actionCount(list)) {
        return nullptr;
    }
    return forQml(owner->actions_[static_cast<size_t>(index)]);
}

MacroGroupActionController* MacroGroupController::editMacroAction() const {
    return forQml(editAction_);
}

MacroGroupActionController* MacroGroupController::editMacroFinalAction() const {
    return forQml(finalAction_);
}

void MacroGroupController::setExtended(bool extended) {
    if (extended == extended_) {
        return;
    }
    extended_ = extended;
    emit macroGroupChanged();
}

void MacroGroupController::generateNewMacroActionInEdit() {
    editAction_ = std::make_shared<MacroGroupActionController>(manager_);
    auto action = std::make_shared<ActionPreference>();
    action->setActionType(1);
    // The draft starts with wait preset 0, which waitTimeRow shows as row 0.
    action->setWaitTimeType(0);
    // The draft already names its group but is not among the group's actions until
    // applyEditSettings adds it.
    action->setOwnerMacroGroup(group_.get());
    editAction_->setStep(group_, std::move(action));
    emit macroActionEditChanged();
}

void MacroGroupController::applyEditSettings() {
    // Only a valid draft is added; in every case the draft and the final step are dropped
    // afterwards.
    if (editAction_ && group_ && editAction_->action() && editAction_->action()->isValid()) {
        // The controller is stored before the step is added, so the next setGroup finds it by step
        // pointer and keeps it.
        actions_.push_back(editAction_);
        group_->addAction(editAction_->action());
        announceEdit(manager_.ipcManager(), saveGroupsMacro());
    }
    editAction_.reset();
    finalAction_.reset();
}

void MacroGroupController::moveActionFromToIndex(int fromIndex, int toIndex) {
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().moveMacroGroupAction(
                                            group_, fromIndex, toIndex, true));
}

void MacroGroupController::deleteActionController(
    MacroGroupActionController* actionControllerToDelete) {
    const auto found = std::find_if(actions_.begin(), actions_.end(), [&](const auto& step) {
        return step.get() == actionControllerToDelete;
    });
    if (actionControllerToDelete == nullptr || found == actions_.end() || !group_) {
        return;
    }
    // Only the group loses the step here; its controller leaves actions_ at the next rebuild, when
    // the group's actions no longer hold it.
    group_->removeAction((*found)->action());
    announceEdit(manager_.ipcManager(), saveGroupsMacro());
}

EditResult MacroGroupController::saveGroupsMacro() {
    return manager_.preferencesStore().saveMacroOfGroup(group_);
}

void MacroGroupController::setGroup(std::shared_ptr<MacroGroupPreference> group, bool emitChange) {
    if (group != group_) {
        group_ = std::move(group);
        // Controllers of another group's steps are never reused.
        actions_.clear();
    }
    ActionControllers rebuilt;
    // A null group gives an empty list, leaving no step controllers.
    for (const auto& action : group_ ? group_->actions() : ActionList{}) {
        const auto kept = std::find_if(actions_.begin(), actions_.end(),
                                       [&](const auto& step) { return step->action() == action; });
        if (kept != actions_.end()) {
            rebuilt.push_back(*kept);
            continue;
        }
        auto step = std::make_shared<MacroGroupActionController>(manager_);
        step->setStep(group_, action);
        rebuilt.push_back(std::move(step));
    }
    actions_ = std::move(rebuilt);
    if (emitChange) {
        emit macroGroupChanged();
    }
}

void MacroGroupController::connectOwner(ApplicationController* owner) {
    connect(owner, &ApplicationController::prefsUpdated, this,
            &MacroGroupController::rebuildAndNotify);
}

void MacroGroupController::rebuildAndNotify() {
    // Passing the current group keeps its step controllers, adds or drops those whose steps
    // changed, and emits macroGroupChanged.
    setGroup(group_, true);
}
