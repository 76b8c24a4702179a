/*
 * Holds one device table entry's identity, its latest agent-reported values and the profile it
 * shows. The store's notifications look up the profile by bindingIdentifier and model and pass it
 * to updateConfiguration, which emits prefsUpdate. Controllers then read configurationFor. The
 * profile pointer is read and written only under lock_.
 */
#include "ui/app/DeviceDescriptor.h"

#include <utility>

#include "shared/prefs/KeyNames.h"
#include "shared/prefs/NameTables.h"

DeviceDescriptor::DeviceDescriptor(PreferencesStore& store, uint32_t type, uint32_t model,
                                   bool wired, std::string serial, bool realDevice, QObject* parent)
    : QObject(parent),
      store_(store),
      type_(type),
      model_(model),
      wired_(wired),
      serial_(std::move(serial)),
      realDevice_(realDevice) {}

DeviceDescriptor::~DeviceDescriptor() {
    store_.unsubscribe(this);
}

bool DeviceDescriptor::isValid() const {
    return isValidDeviceType(static_cast<int32_t>(type_));
}

bool DeviceDescriptor::operator==(const DeviceDescriptor& other) const {
    // Serial, wiring and reported values are ignored, so two controllers of one model compare
    // equal.
    return type_ == other.type_ && model_ == other.model_;
}

std::string DeviceDescriptor::bindingIdentifier() const {
    return modelScopedName(serial_, static_cast<int32_t>(model_));
}

void DeviceDescriptor::markConnected(const ConnectedDevice& record) {
    // Battery is left as it is and no signal is emitted; updateFromRecord does both for later
    // records.
    driverValue_ = lookupStaticIntMap(static_cast<int32_t>(record.driverDeviceId));
    firmwareVersion_ = static_cast<int32_t>(record.firmwareVersion);
}

bool DeviceDescriptor::updateFromRecord(const ConnectedDevice& record) {
    bool changed = false;
    const auto battery = static_cast<int32_t>(record.batteryLevel);
    if (battery != batteryLevel_) {
        batteryLevel_ = battery;
        changed = true;
    }
    const auto firmware = static_cast<int32_t>(record.firmwareVersion);
    if (firmware != firmwareVersion_) {
        firmwareVersion_ = firmware;
        changed = true;
    }
    const int32_t driver = lookupStaticIntMap(static_cast<int32_t>(record.driverDeviceId));
    if (driver != driverValue_) {
        driverValue_ = driver;
        changed = true;
    }
    if (changed) {
        emit deviceInfoUpdated();
    }
    return changed;
}

void DeviceDescriptor::updateConfiguration(const std::shared_ptr<ProfilePreference>& profile) {
    {
        std::lock_guard guard(lock_);
        profile_ = profile;
    }
    emit prefsUpdate();
}

ControlActionMap DeviceDescriptor::configurationFor(const std::string& programContext) const {
    std::shared_ptr<ProfilePreference> profile;
    {
        std::lock_guard guard(lock_);
        // Copying the pointer under the lock and building outside it keeps this profile alive even
        // if updateConfiguration replaces it meanwhile.
        profile = profile_;
    }
    return store_.buildContextConfiguration(profile, programContext);
}

void DeviceDescriptor::onPreferencesUpdated() {
    updateConfiguration(store_.profileForDevice(bindingIdentifier(), model_));
}

void DeviceDescriptor::onPreferencesChanged(const PreferencesChange& change) {
    const auto profile = store_.profileForDevice(bindingIdentifier(), model_);
    bool shown = false;
    {
        std::lock_guard guard(lock_);
        // Pointer identity: a different profile object from the store, or one null and the other
        // not, counts as not shown.
        shown = profile == profile_;
    }
    // When both are null nothing is updated; when the same profile is shown, only a change to its
    // actions refreshes it.
    if (!shown || (profile && change.touchesActionsOf(profile->key()))) {
        updateConfiguration(profile);
    }
}
