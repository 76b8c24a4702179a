// ApplicationController's lifecycle, its profile and macro controllers and the preference
// edits the window makes; the device list is in ApplicationControllerDevices.cpp, the
// application contexts, tabs and settings in ApplicationControllerSettings.cpp.
#include "ui/app/ApplicationController.h"

#include <QKeySequence>
#include <QThread>

#include <map>
#include <set>

#include "shared/prefs/ApplicationSettings.h"
#include "shared/prefs/LogManager.h"
#include "shared/prefs/PreferencesStore.h"
#include "shared/prefs/SaveResult.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/CommandLineManager.h"
#include "ui/app/DeferredRelease.h"
#include "ui/app/DevicesManager.h"
#include "ui/app/IPCManager.h"
#include "ui/app/QmlOwnership.h"

namespace {

// addApplicationContextConfiguration's result for the window: 0 when added, else the reasons
// as bits (ApplicationController::AppContextError), with 8 for an empty field.
int contextRefusalCode(EditResult::Refusal refusal) {
    // Each reason is one bit of ApplicationController::AppContextError, so a refusal for both name
    // and path returns the two bits together. The window can test them one at a time.
    constexpr int kNameTaken = 1 << ApplicationController::NameAlreadyExists;
    constexpr int kPathTaken = 1 << ApplicationController::ProgramPathAlreadyExists;
    // Any refusal that is not listed below falls to the default and returns this value. It lies
    // outside the two reason bits.
    constexpr int kFieldEmpty = 8;
    switch (refusal) {
        case EditResult::Refusal::None:
            return 0;
        case EditResult::Refusal::NameTaken:
            return kNameTaken;
        case EditResult::Refusal::PathTaken:
            return kPathTaken;
        case EditResult::Refusal::NameAndPathTaken:
            return kNameTaken | kPathTaken;
        default:
            return kFieldEmpty;
    }
}

// What bringing a controller list in line with the store's items leaves to do once the lock
// is released: each kept or new controller with its item, in key order for the new ones, and
// the controllers whose item is gone, for the views to let go of first.
template <typename Controller, typename Item>
struct ControllerSync {
    // Pairs every controller that stays or is new with its current item, so the caller can push
    // the items to the controllers once the lock is released.
    std::vector<std::pair<std::shared_ptr<Controller>, std::shared_ptr<Item>>> updates;
    // New controllers have not yet been connected to their owner. The caller connects them outside
    // the lock.
    std::vector<std::shared_ptr<Controller>> added;
    // These controllers were already removed from the list. They are still held here so the views
    // can drop them before they are freed.
    std::vector<std::shared_ptr<Controller>> dropped;
};

// Drops the controllers whose item is gone and makes one for each item without a controller;
// controllers are only made here, never told anything, so this may run under the list lock.
template <typename Controller, typename Item, typename KeyOf, typename Make>
ControllerSync<Controller, Item> syncControllers(
    std::vector<std::shared_ptr<Controller>>& controllers,
    const std::map<std::string, std::shared_ptr<Item>>& items, KeyOf keyOf, Make make) {
    // Example: controllers keyed a and b, and items b and c. The result keeps b and drops a, then
    // makes a controller for c. The updates are (b, item b) and (c, item c), and the list becomes
    // [b, c].
    ControllerSync<Controller, Item> sync;
    std::vector<std::shared_ptr<Controller>> kept;
    // Holds the keys that an existing controller already covers, so the second loop makes
    // controllers only for the remaining items.
    std::set<std::string> known;
    for (const auto& controller : controllers) {
        const auto found = items.find(keyOf(*controller));
        if (found != items.end()) {
            kept.push_back(controller);
            known.insert(found->first);
            sync.updates.emplace_back(controller, found->second);
        } else {
            sync.dropped.push_back(controller);
        }
    }
    // The map is walked in key order, so new controllers are appended after the kept ones in key
    // order.
    for (const auto& [key, item] : items) {
        if (known.count(key) == 0) {
            auto controller = make();
            kept.push_back(controller);
            sync.added.push_back(controller);
            sync.updates.emplace_back(controller, item);
        }
    }
    // The caller's lock is held, so readers see either the old list or the new one, never a
    // half-built list.
    controllers = std::move(kept);
    return sync;
}

}  // namespace

// Delegates to the other constructor with the process-wide ApplicationManager.
ApplicationController::ApplicationController(QObject* parent)
    : ApplicationController(ApplicationManager::instance(), parent) {}

ApplicationController::ApplicationController(ApplicationManager& manager, QObject* parent)
    : QObject(parent),
      manager_(manager),
      alertsController_(std::make_shared<AlertsController>()),
      authController_(std::make_unique<AuthController>(manager.authenticationManager(),
                                                       manager.configSyncManager())),
      configSyncController_(std::make_unique<ConfigSyncController>(*manager.configSyncManager())),
      started_(manager.started()) {
    // Every connection made here is queued. Device and macro or profile notices therefore arrive
    // later through the event loop.
    connectSignals();
    // Builds the device controllers for the devices the manager already knows. The queued
    // connection only reports changes made after this point.
    onConfigurationDevicesUpdated();
    // Subscribes to preference and settings notices. The destructor unsubscribes in reverse order
    // before any teardown starts.
    manager_.preferencesStore().subscribe(this);
    manager_.settings().subscribe(this);
    // started_ was read from the manager at construction. The start hook is registered only when
    // the start is still to come.
    if (!started_) {
        manager_.whenStarted(this, [this] {
            // Queued behind the placeholders that the start has just published.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Runs one event-loop pass after the start, so QML sees startedChanged after
                    // the start's own queued updates.
                    started_ = true;
                    emit startedChanged();
                },
                Qt::QueuedConnection);
        });
    }
}

ApplicationController::~ApplicationController() {
    // Unsubscribes first, so no preference or settings notice reaches an object that is partly
    // torn down.
    manager_.settings().unsubscribe(this);
    manager_.preferencesStore().unsubscribe(this);
    deleteDeviceControllers();
    // The list is emitted empty, so views let go of the device controllers that were just deleted.
    emit listDeviceControllersUpdated();
    // The auth and sync controllers are freed here explicitly, before the remaining members are
    // destroyed.
    authController_.reset();
    configSyncController_.reset();
}

void ApplicationController::connectSignals() {
    const auto devices = manager_.devicesManager();
    // A failed connect is only logged as a warning. The controller goes on without that notice.
    const auto check = [](const QMetaObject::Connection& connection, const char* message) {
        if (!connection) {
            LogManager::instance().log('W', "%s", message);
        }
    };
    check(connect(devices.get(), &DevicesManager::configurationDevicesUpdated, this,
                  &ApplicationController::onConfigurationDevicesUpdated, Qt::QueuedConnection),
          "Error connecting Devices Manager");
    check(connect(devices.get(), &DevicesManager::connectedDevicesUpdated, this,
                  &ApplicationController::onConnectedDevicesUpdated, Qt::QueuedConnection),
          "Error connecting Devices Manager - connected real devices");
    check(connect(devices.get(), &DevicesManager::newConnectedDevice, this,
                  &ApplicationController::onNewConnectedDevice, Qt::QueuedConnection),
          "Error connecting Devices Manager - connected new device connected");
    // These two connections are queued to this object itself. An emit from onPreferencesChanged
    // therefore rebuilds the lists on a later event-loop pass, not inside the notice.
    check(connect(this, &ApplicationController::updateMacrosEvent, this,
                  &ApplicationController::onUpdateMacros, Qt::QueuedConnection),
          "Error connecting App Controller - update macros");
    check(connect(this, &ApplicationController::updateProfilesEvent, this,
                  &ApplicationController::onUpdateProfiles, Qt::QueuedConnection),
          "Error connecting App Controller - update profiles");
}

AuthController* ApplicationController::authController() const {
    // The controller keeps ownership through its smart pointer. QML gets the plain pointer only
    // after forQml.
    return forQml(authController_.get());
}

ConfigSyncController* ApplicationController::configSyncController() const {
    return forQml(configSyncController_.get());
}

AlertsController* ApplicationController::alertsController() const {
    return forQml(alertsController_.get());
}

// --- Profiles and macros ---

std::vector<std::shared_ptr<ProfileController>> ApplicationController::profileControllersFor(
    uint32_t deviceType, uint32_t deviceModel) {
    // Copies the matching shared pointers under the lock, so the caller can use them after the
    // lock is released even if the list is rebuilt.
    std::lock_guard guard(controllerLock_);
    std::vector<std::shared_ptr<ProfileController>> result;
    for (const auto& controller : profileControllers_) {
        if (controller->productType() == static_cast<int>(deviceType) &&
            controller->modelType() == static_cast<int>(deviceModel)) {
            result.push_back(controller);
        }
    }
    return result;
}

void ApplicationController::onPreferencesUpdated() {
    // A full reload counts as a change that touches every part of the store.
    onPreferencesChanged(PreferencesChange::everything());
}

void ApplicationController::onPreferencesChanged(const PreferencesChange& change) {
    // The agent link hands its reloads to the main thread, so the lists below are only
    // ever touched here.
    Q_ASSERT(QThread::currentThread() == thread());
    if (change.touchesContexts()) {
        // The names are rebuilt from the store's context map, so they follow its key order.
        appContextNames_.clear();
        for (const auto& [name, context] :
             manager_.preferencesStore().applicationContextConfigurations()) {
            appContextNames_.append(QString::fromStdString(name));
        }
    }
    if (change.touchesProfileList()) {
        emit updateProfilesEvent();
    }
    if (change.touchesMacros()) {
        // Records which macros changed before the rebuild is queued. Several changes before
        // onUpdateMacros runs add up.
        noteMacrosChanged(change);
        emit updateMacrosEvent();
    }
    // What follows the whole store: the profile lists and the application contexts. A
    // profile's own bindings reach the window through its device descriptors.
    if (change.touchesProfileList() || change.touchesContexts()) {
        emit prefsUpdated();
    }
    // A damaged file leaves the window on the defaults: the user is told why, once.
    const QString damaged =
        QString::fromStdString(manager_.preferencesStore().damagedDefaultFileCopy());
    if (damaged != damagedFileToldOf_) {
        damagedFileToldOf_ = damaged;
        if (!damaged.isEmpty()) {
            emit preferencesDamaged(damaged);
        }
    }
    // If the selected context was deleted, the selection is cleared. The selected device is given
    // the empty context too.
    if (!selectedAppContext_.isEmpty() && !appContextNames_.contains(selectedAppContext_)) {
        selectedAppContext_.clear();
        if (selected_) {
            selected_->setCurrentProgramContext(selectedAppContext_);
        }
        emit selectedAppContextUpdated();
    }
}

void ApplicationController::onPreferencesNotSaved(const SaveResult& failure) {
    // The cause is passed as an int so that QML can read it.
    emit preferencesNotSaved(QString::fromStdString(failure.file()),
                             static_cast<int>(failure.cause()),
                             QString::fromStdString(failure.reason()));
}

void ApplicationController::onSettingsNotSaved(const SaveResult& failure) {
    emit settingsNotSaved(QString::fromStdString(failure.file()), static_cast<int>(failure.cause()),
                          QString::fromStdString(failure.reason()));
}

void ApplicationController::onUpdateProfiles() {
    // The store's map is copied before the lock is taken, so the store is not read while
    // controllerLock_ is held.
    const ProfileMap profiles = manager_.preferencesStore().profiles();
    ControllerSync<ProfileController, ProfilePreference> sync;
    {
        std::lock_guard guard(controllerLock_);
        sync = syncControllers(
            profileControllers_, profiles,
            [](const ProfileController& controller) {
                return controller.profileKey().toStdString();
            },
            [this] { return std::make_shared<ProfileController>(manager_); });
    }
    // connectOwner and setProfile run outside the lock, as syncControllers leaves them to the
    // caller.
    for (const auto& controller : sync.added) {
        controller->connectOwner(this);
    }
    for (const auto& [controller, profile] : sync.updates) {
        // Unlike macros, every profile controller is given its profile again on each rebuild.
        controller->setProfile(profile, true);
    }
    releaseAfterViews(std::move(sync.dropped));
}

void ApplicationController::noteMacrosChanged(const PreferencesChange& change) {
    // An empty key means the change is not limited to one macro, so every macro is treated as
    // changed.
    if (change.macroKey().empty()) {
        allMacrosChanged_ = true;
    } else {
        changedMacros_.insert(change.macroKey());
    }
}

bool ApplicationController::macroChanged(const std::string& macroKey) const {
    return allMacrosChanged_ || changedMacros_.count(macroKey) != 0;
}

void ApplicationController::onUpdateMacros() {
    const MacroMap macros = manager_.preferencesStore().macros();
    ControllerSync<MacroController, MacroPreference> sync;
    {
        std::lock_guard guard(controllerLock_);
        sync = syncControllers(
            macroControllers_, macros,
            [](const MacroController& controller) { return controller.macroKey(); },
            [this] { return std::make_shared<MacroController>(manager_); });
    }
    // Only the macros that changed are read again: the others' controllers hold them as
    // they stand.
    for (const auto& [controller, macro] : sync.updates) {
        // A controller with an empty macroKey was just made and has no macro yet, so it is always
        // given its macro.
        if (macroChanged(macro->key()) || controller->macroKey().empty()) {
            controller->setMacro(macro, true);
        }
    }
    // The change record is reset only after it has been applied. Changes noted after this point
    // wait for the next rebuild.
    changedMacros_.clear();
    allMacrosChanged_ = false;
    for (const auto& controller : sync.added) {
        controller->connectOwner(this);
    }
    // The names come from the updates, so a dropped macro leaves the list. The list is sorted
    // without regard to case, and the index set below refers to this sorted order.
    macroNames_.clear();
    for (const auto& [controller, macro] : sync.updates) {
        macroNames_.append(controller->name());
    }
    macroNames_.sort(Qt::CaseInsensitive);
    emit listMacroControllersUpdated();
    releaseAfterViews(std::move(sync.dropped));
    // pendingMacroName_ is set by addMacro and renameMacro. Once the rebuilt list holds the name,
    // that position is selected. The name is cleared even when it is not found, so a later
    // unrelated rebuild does not select it.
    if (!pendingMacroName_.isEmpty() && !macroNames_.isEmpty()) {
        const int position = static_cast<int>(macroNames_.indexOf(pendingMacroName_));
        if (position >= 0) {
            setListMacroNameIndex(position);
        }
        pendingMacroName_.clear();
    }
}

// Matches on the display name, not the key, and returns the first match. The result is null when
// no controller has that name.
MacroController* ApplicationController::getMacroController(const QString& controllerName) {
    std::lock_guard guard(controllerLock_);
    for (const auto& controller : macroControllers_) {
        if (controller->name() == controllerName) {
            return forQml(controller.get());
        }
    }
    return nullptr;
}

void ApplicationController::setListMacroNameIndex(int index) {
    // Setting the same index again emits nothing.
    if (index == macroNameIndex_) {
        return;
    }
    macroNameIndex_ = index;
    emit listMacroNameIndexUpdated();
}

// --- Edits ---

void ApplicationController::addMacro(const QString& macroName) {
    // The name is set before the edit, so the queued macro rebuild selects the new macro.
    pendingMacroName_ = macroName;
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().addMacro(macroName.toStdString(), true));
}

void ApplicationController::renameMacro(const QString& oldMacroName, const QString& macroName) {
    PreferencesStore& store = manager_.preferencesStore();
    // The macro is found by its old name. The rename is then applied to its key.
    const std::string key = store.macroKey(oldMacroName.toStdString());
    pendingMacroName_ = macroName;
    announceEdit(manager_.ipcManager(), store.renameMacro(key, macroName.toStdString(), true));
}

void ApplicationController::deleteMacro(const QString& macroName) {
    PreferencesStore& store = manager_.preferencesStore();
    const std::string key = store.macroKey(macroName.toStdString());
    // The profile list is copied under the lock. The profiles are then told outside it to drop any
    // binding to this macro, before the macro itself is deleted.
    std::vector<std::shared_ptr<ProfileController>> profiles;
    {
        std::lock_guard guard(controllerLock_);
        profiles = profileControllers_;
    }
    for (const auto& controller : profiles) {
        controller->clearMacroIfNamed(key);
    }
    announceEdit(manager_.ipcManager(), store.deleteMacro(key, true));
}

int ApplicationController::addApplicationContextConfiguration(const QString& configName,
                                                              const QString& appPath) {
    const EditResult result = manager_.preferencesStore().addApplicationContextConfiguration(
        configName.toStdString(), appPath.toStdString());
    announceEdit(manager_.ipcManager(), result);
    // 0 when the context was added, else the refusal bits from contextRefusalCode.
    return contextRefusalCode(result.refusal());
}

void ApplicationController::deleteConfiguration(const QString& configName) {
    announceEdit(manager_.ipcManager(),
                 manager_.preferencesStore().deleteApplicationContextConfiguration(
                     configName.toStdString()));
}

void ApplicationController::addProfile(const QString& profileName) {
    // Profile adding and activation go to the selected device. With none selected they do nothing.
    if (selected_) {
        selected_->addProfile(profileName);
    }
}

void ApplicationController::setActiveProfile(const QString& key) {
    if (selected_) {
        selected_->setActiveProfile(key);
    }
}

void ApplicationController::renameProfile(const QString& key, const QString& profileName) {
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().renameProfile(
                                            key.toStdString(), profileName.toStdString(), true));
}

void ApplicationController::deleteProfile(const QString& key) {
    PreferencesStore& store = manager_.preferencesStore();
    const ProfileMap profiles = store.profiles();
    const auto found = profiles.find(key.toStdString());
    // An unknown key or the default profile is ignored without a notice.
    if (found == profiles.end() || found->second->isDefault()) {
        return;
    }
    announceEdit(manager_.ipcManager(), store.deleteProfile(key.toStdString(), true));
}

void ApplicationController::clearAllPreferences() {
    // Its result goes through announceEdit like every other edit here.
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().reload(true));
}

void ApplicationController::forceUpdatePrefs() {
    // Runs the same path as a full reload, with every section treated as changed.
    onPreferencesUpdated();
}

void ApplicationController::uiIsCompleted() {
    // After the preferences' notices, as when they were read before the window drew: the
    // update check, and the sign-in whose sync works on them.
    manager_.whenStarted(this, [this] {
        manager_.onUiCompleted();
        if (manager_.commandLineManager()->updateComplete()) {
            emit softwareUpdateCompleted();
        }
    });
}

QString ApplicationController::getKeyStrFromQtKeyCode(int keyCode) const {
    // Only the codes from Qt::Key_Shift to Qt::Key_Alt, which are Qt's modifier keys, give a name.
    // Any other code gives an empty string.
    if (keyCode < Qt::Key_Shift || keyCode > Qt::Key_Alt) {
        return QString();
    }
    // PortableText gives the same key names on every platform, for example "Ctrl" for
    // Qt::Key_Control.
    return QKeySequence(keyCode).toString(QKeySequence::PortableText);
}
