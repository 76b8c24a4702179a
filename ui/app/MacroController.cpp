/*
 * Presents one macro and its groups to QML, keeping a MacroGroupController for each group. These
 * controllers are made lazily by groups() and matched to the macro's groups by pointer on each
 * rebuild, so QML keeps the same objects. Edits go to the preferences store and, once saved, are
 * announced to the agent through announceEdit. Rebuilds come from setMacro and, after
 * connectOwner, from the owner's prefsUpdated signal, to which every group controller is connected
 * too.
 */
#include "ui/app/MacroController.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>

#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/IPCManager.h"

MacroController::MacroController(QObject* parent)
    : MacroController(ApplicationManager::instance(), parent) {}

MacroController::MacroController(ApplicationManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {}

QString MacroController::name() const {
    return macro_ ? QString::fromStdString(macro_->name()) : QString();
}

QQmlListProperty<MacroGroupController> MacroController::listMacroGroupControllers() {
    return QQmlListProperty<MacroGroupController>(this, nullptr, &groupCount, &groupAt);
}

qsizetype MacroController::groupCount(QQmlListProperty<MacroGroupController>* list) {
    auto* owner = qobject_cast<MacroController*>(list->object);
    // groups() is called here, so the first count QML asks for makes the group controllers.
    return owner ? static_cast<qsizetype>(owner->groups().size()) : 0;
}

MacroGroupController* MacroController::groupAt(QQmlListProperty<MacroGroupController>* list,
                                               qsizetype index) {
    auto* owner = qobject_cast<MacroController*>(list->object);
    if (!owner || index < 0 || index >= groupCount(list)) {
        return nullptr;
    }
    MacroGroupController* group = owner->groups()[static_cast<size_t>(index)].get();
    // The controllers are held by shared pointers in groups_, so QML must not delete them when its
    // wrapper is collected.
    QQmlEngine::setObjectOwnership(group, QQmlEngine::CppOwnership);
    return group;
}

void MacroController::addNewMacroGroup() {
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().addMacroGroup(macro_, true));
}

void MacroController::deleteMacroGroup(int index) {
    // Calling groups() makes the controllers if needed, so the index is checked against the
    // macro's current groups.
    if (index < 0 || index >= static_cast<int>(groups().size())) {
        return;
    }
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().deleteMacroGroup(
                     macro_, groups()[static_cast<size_t>(index)]->group(), true));
}

void MacroController::moveGroupFromToIndex(int fromIndex, int toIndex) {
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().moveMacroGroup(macro_, fromIndex, toIndex, true));
}

void MacroController::setMacro(std::shared_ptr<MacroPreference> macro, bool emitChange) {
    if (macro != macro_) {
        macro_ = std::move(macro);
        // A different macro shares no groups, so no old controller may be kept; the same macro
        // keeps them for reuse.
        groups_.clear();
    }
    rebuild(emitChange);
    if (emitChange) {
        emit macroChanged();
    }
}

void MacroController::connectOwner(ApplicationController* owner) {
    owner_ = owner;
    connect(owner, &ApplicationController::prefsUpdated, this, &MacroController::rebuildAndNotify);
    // Groups made later are connected in rebuild instead, through owner_.
    for (const auto& group : groups_) {
        group->connectOwner(owner);
    }
}

std::string MacroController::macroKey() const {
    return macro_ ? macro_->key() : std::string();
}

MacroController::GroupControllers& MacroController::groups() {
    if (!groupsMade_) {
        groupsMade_ = true;
        rebuild(false);
    }
    return groups_;
}

void MacroController::rebuild(bool emitChange) {
    if (!groupsMade_) {
        return;
    }
    GroupControllers rebuilt;
    // A null macro gives an empty list, leaving no controllers.
    for (const auto& group : macro_ ? macro_->groups() : MacroGroupList{}) {
        const auto kept = std::find_if(groups_.begin(), groups_.end(),
                                       [&](const auto& entry) { return entry->group() == group; });
        if (kept != groups_.end()) {
            // A change of this macro alone reaches its groups only through here.
            (*kept)->setGroup(group, emitChange);
            rebuilt.push_back(*kept);
            continue;
        }
        auto controller = std::make_shared<MacroGroupController>(manager_);
        controller->setGroup(group, false);
        // Every group follows the store's notifications, however late it was added.
        if (owner_) {
            controller->connectOwner(owner_);
        }
        rebuilt.push_back(std::move(controller));
    }
    groups_ = std::move(rebuilt);
}

void MacroController::rebuildAndNotify() {
    // Kept groups are not told here: each is connected to prefsUpdated itself and rebuilds on its
    // own.
    rebuild(false);
    emit macroChanged();
}
