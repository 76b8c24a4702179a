/*
 * Each controller stands for one device model's tile. It holds the model's descriptor, and the
 * first connected device of that model when there is one. It takes the model's profile controllers
 * from its owner, selects the profile the store binds to the device, and rebuilds that profile's
 * buttons for the current program context. Signals from the descriptor and the owner arrive
 * queued, so their work runs later on the event loop. Profile edits go to the store, and each
 * result is announced over the agent link. rebuildProfiles does nothing until both setDescriptor
 * and setOwner have run.
 */
#include "ui/app/DeviceController.h"

#include <QQmlEngine>

#include <map>
#include <utility>

#include "shared/prefs/NameTables.h"
#include "shared/prefs/PreferencesStore.h"
#include "ui/app/ApplicationController.h"
#include "ui/app/ApplicationManager.h"
#include "ui/app/DeferredRelease.h"
#include "ui/app/DeviceDescriptor.h"
#include "ui/app/IPCManager.h"

// Model 1 ranks 0, model 2 ranks 1, and any other model ranks 2, so it sorts as its own tile after
// both.
int DeviceController::modelSortRank(uint32_t deviceModel) {
    // A model without a rank is a tile of its own that comes after both models.
    static const std::map<uint32_t, int> ranks = {{1, 0}, {2, 1}};
    const auto found = ranks.find(deviceModel);
    return found == ranks.end() ? 2 : found->second;
}

DeviceController::DeviceController(QObject* parent)
    : DeviceController(ApplicationManager::instance(), parent) {}

DeviceController::DeviceController(ApplicationManager& manager, QObject* parent)
    : QObject(parent), manager_(manager) {}

int DeviceController::productType() const {
    return descriptor_ ? static_cast<int>(descriptor_->type()) : 0;
}

int DeviceController::modelType() const {
    return descriptor_ ? static_cast<int>(descriptor_->model()) : 0;
}

// -1 means no connected device, so the view can tell this apart from an empty battery at 0.
int DeviceController::batteryLevel() const {
    return realDevice_ ? realDevice_->batteryLevel() : -1;
}

// A configuration is a valid descriptor that has no connected device behind it.
bool DeviceController::isConfiguration() const {
    return !realDevice_ && descriptor_ && descriptor_->isValid();
}

QString DeviceController::serial() const {
    return realDevice_ ? QString::fromStdString(realDevice_->bindingIdentifier()) : QString();
}

// There is no data pointer, so count and item both reach this controller through list->object in
// the static functions below.
QQmlListProperty<ProfileController> DeviceController::availableProfiles() {
    return QQmlListProperty<ProfileController>(this, nullptr, &profileCount, &profileAt);
}

qsizetype DeviceController::profileCount(QQmlListProperty<ProfileController>* list) {
    const auto* owner = qobject_cast<DeviceController*>(list->object);
    return owner ? static_cast<qsizetype>(owner->profiles_.size()) : 0;
}

// An index outside 0..count-1 gives null. The profile is held by a shared_ptr in profiles_, so C++
// ownership keeps the QML engine from deleting it.
ProfileController* DeviceController::profileAt(QQmlListProperty<ProfileController>* list,
                                               qsizetype index) {
    const auto* owner = qobject_cast<DeviceController*>(list->object);
    if (!owner || index < 0 || index >= profileCount(list)) {
        return nullptr;
    }
    ProfileController* profile = owner->profiles_[static_cast<size_t>(index)].get();
    QQmlEngine::setObjectOwnership(profile, QQmlEngine::CppOwnership);
    return profile;
}

// removeOne drops only the first row with the selected name, so other profiles with the same name
// stay in the list.
QStringList DeviceController::profilesNamesWithoutSelected() const {
    QStringList names = profilesNames_;
    if (selectedProfile_) {
        names.removeOne(selectedProfile_->name());
    }
    return names;
}

ProfileController* DeviceController::selectedProfileController() const {
    if (selectedProfile_) {
        QQmlEngine::setObjectOwnership(selectedProfile_.get(), QQmlEngine::CppOwnership);
    }
    return selectedProfile_.get();
}

QString DeviceController::selectedProfileKey() const {
    return selectedProfile_ ? selectedProfile_->profileKey() : QString();
}

bool DeviceController::isValid() const {
    return descriptor_ && descriptor_->isValid();
}

// Setting the same context again returns early, which saves a rebuild of the buttons.
void DeviceController::setCurrentProgramContext(const QString& programContext) {
    if (programContext == programContext_) {
        return;
    }
    programContext_ = programContext;
    rebuildSelectedButtons();
}

// Connections from the old descriptor to this controller are cut, so a replaced descriptor's
// prefsUpdate no longer reselects the profile.
void DeviceController::setDescriptor(std::shared_ptr<DeviceDescriptor> descriptor) {
    if (descriptor_) {
        disconnect(descriptor_.get(), nullptr, this, nullptr);
    }
    descriptor_ = std::move(descriptor);
    if (descriptor_) {
        connect(descriptor_.get(), &DeviceDescriptor::prefsUpdate, this,
                &DeviceController::selectBoundProfile, Qt::QueuedConnection);
    }
}

// The rebuild runs now, so the profiles are there before the first queued prefsUpdated arrives.
void DeviceController::setOwner(ApplicationController* owner) {
    owner_ = owner;
    connect(owner, &ApplicationController::prefsUpdated, this, &DeviceController::rebuildProfiles,
            Qt::QueuedConnection);
    connect(owner, &ApplicationController::selectedProductUpdated, this,
            &DeviceController::selectBoundProfile, Qt::QueuedConnection);
    rebuildProfiles();
}

// Only valid, connected devices of this descriptor's model are kept, and the first becomes the one
// shown. Its info connection is replaced only when that device changes, but
// realProductDescriptorsUpdated is emitted on every call.
void DeviceController::updateRealDevices(const Descriptors& devices) {
    if (!descriptor_) {
        return;
    }
    realDevices_.clear();
    for (const auto& device : devices) {
        if (device && device->isValid() && device->isRealDevice() &&
            device->model() == descriptor_->model()) {
            realDevices_.push_back(device);
        }
    }
    const std::shared_ptr<DeviceDescriptor> current =
        realDevices_.empty() ? nullptr : realDevices_.front();
    if (current != realDevice_) {
        disconnect(realDeviceConnection_);
        realDevice_ = current;
        if (realDevice_) {
            realDeviceConnection_ =
                connect(realDevice_.get(), &DeviceDescriptor::deviceInfoUpdated, this,
                        &DeviceController::generalInfoUpdated, Qt::QueuedConnection);
            emit generalInfoUpdated();
        }
    }
    emit realProductDescriptorsUpdated();
}

// The new profile takes this descriptor's type and model. The store adds it, and the edit is
// announced to the agent link.
void DeviceController::addProfile(const QString& name) {
    if (!descriptor_) {
        return;
    }
    auto profile = std::make_shared<ProfilePreference>(descriptor_->type(), descriptor_->model());
    profile->setName(name.toStdString());
    announceEdit(manager_.ipcManager(), manager_.preferencesStore().addProfile(profile, true));
}

// The selection is made without a signal first, so that the signal goes out once, after the
// binding and the buttons are set.
void DeviceController::setActiveProfile(const QString& key) {
    if (!descriptor_) {
        return;
    }
    selectProfile(key, false);
    PreferencesStore& store = manager_.preferencesStore();
    const std::string id = deviceId();
    announceEdit(manager_.ipcManager(), store.setProfileBind(id, key.toStdString(), true));
    // Binding does not notify: without this the buttons would be built from the previous
    // profile's actions, and every edit would land in that profile.
    descriptor_->updateConfiguration(store.profileForDevice(id, descriptor_->model()));
    rebuildSelectedButtons();
    emit selectedProfileControllerChanged();
}

// An empty key means the profile the store binds to deviceId() for this model. Every row is
// cleared first, so at most one row ends up selected.
void DeviceController::selectProfile(const QString& key, bool emitChange) {
    for (const auto& profile : profiles_) {
        profile->setSelected(false);
    }
    QString wanted = key;
    if (wanted.isEmpty() && descriptor_) {
        const auto bound =
            manager_.preferencesStore().profileForDevice(deviceId(), descriptor_->model());
        wanted = bound ? QString::fromStdString(bound->key()) : QString();
    }
    for (const auto& profile : profiles_) {
        if (!wanted.isEmpty() && profile->profileKey() == wanted) {
            const bool changed = profile != selectedProfile_;
            selectedProfile_ = profile;
            profile->setSelected(true);
            // The same selection again, as after an edit of its bindings, changes nothing
            // that follows it; the profile menu would only draw every row of it again.
            if (emitChange && changed) {
                emit selectedProfileControllerChanged();
            }
            return;
        }
    }
}

void DeviceController::selectBoundProfile() {
    selectProfile(QString(), true);
    rebuildSelectedButtons();
}

// A connected device's binding identifier wins over the descriptor's. The result is empty when
// neither exists.
std::string DeviceController::deviceId() const {
    const auto& device = realDevice_ ? realDevice_ : descriptor_;
    return device ? device->bindingIdentifier() : std::string();
}

// This is the connected device's serial, not its binding identifier, and it is empty when nothing
// is connected.
std::string DeviceController::realDeviceId() const {
    return realDevice_ ? realDevice_->serial() : std::string();
}

std::string DeviceController::modelCode() const {
    const auto& device = realDevice_ ? realDevice_ : descriptor_;
    return device ? deviceModelCode(static_cast<int32_t>(device->model())) : std::string();
}

// Each connected device lowers the key by 100, which outweighs the rank's 0..2. For example, model
// 1 with two devices gives 0 - 200 = -200, and model 7 with none gives 2.
int DeviceController::sortKey() const {
    return modelSortRank(descriptor_ ? descriptor_->model() : 0) -
           100 * static_cast<int>(realDevices_.size());
}

// With selectedProfile_ reset, any match counts as a change, so selectedProfileControllerChanged
// fires whenever a bound profile is found.
void DeviceController::rebuildProfiles() {
    if (!owner_ || !descriptor_) {
        return;
    }
    // The profile menu's rows stay bound to the profiles they show until they hear of the
    // new list, and a profile the store dropped has no other holder than this list.
    std::vector<std::shared_ptr<ProfileController>> shown = std::move(profiles_);
    profiles_ = owner_->profileControllersFor(descriptor_->type(), descriptor_->model());
    profilesNames_.clear();
    for (const auto& profile : profiles_) {
        profilesNames_.append(profile->name());
    }
    // The previous selection may be a profile that is gone.
    selectedProfile_.reset();
    selectProfile(QString(), true);
    rebuildSelectedButtons();
    emit availableProfilesUpdated();
    releaseAfterViews(std::move(shown));
}

// The context's program path chooses which of the descriptor's configurations is used. A tile that
// is not the selected device leaves the profile's buttons alone, and so does an empty action map.
void DeviceController::rebuildSelectedButtons() {
    if (!descriptor_ || !selectedProfile_) {
        return;
    }
    const std::string path = manager_.preferencesStore()
                                 .applicationContextConfiguration(programContext_.toStdString())
                                 .programContextPath();
    const ControlActionMap actions = descriptor_->configurationFor(path);
    const DeviceController* shown = owner_ ? owner_->selectedDevice() : nullptr;
    if (!actions.empty() && (shown == nullptr || shown == this)) {
        selectedProfile_->rebuild(actions, path);
    }
}
