#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "shared/ipc/ConnectedDevice.h"
#include "shared/prefs/PreferencesStore.h"
#include "shared/prefs/PreferencesUpdateSubscriber.h"

// One entry of the configuration program's device table: a controller the agent reported,
// or the configuration placeholder of a model. It follows the profile whose bindings apply to
// its device, and tells its controller to show them again when a change of the preferences
// may have touched them.
class DeviceDescriptor : public QObject, public PreferencesUpdateSubscriber {
    Q_OBJECT

public:
    DeviceDescriptor(PreferencesStore& store, uint32_t type, uint32_t model, bool wired,
                     std::string serial, bool realDevice, QObject* parent = nullptr);
    // Unsubscribes from the store before anything of the descriptor goes.
    ~DeviceDescriptor() override;

    uint32_t type() const { return type_; }
    uint32_t model() const { return model_; }
    bool wired() const { return wired_; }
    const std::string& serial() const { return serial_; }
    int32_t batteryLevel() const { return batteryLevel_; }
    int32_t firmwareVersion() const { return firmwareVersion_; }
    int32_t driverValue() const { return driverValue_; }
    bool isRealDevice() const { return realDevice_; }
    bool isValid() const;
    // The same kind of controller: type and model.
    bool operator==(const DeviceDescriptor& other) const;

    // The identifier under which the store binds this device to a profile.
    std::string bindingIdentifier() const;

    // Takes the firmware and driver values of a newly reported device.
    void markConnected(const ConnectedDevice& record);
    // Battery, firmware and driver values from the agent's latest record; emits
    // deviceInfoUpdated and returns true when any of them changed.
    bool updateFromRecord(const ConnectedDevice& record);

    // Shows that profile's bindings from now on, and says so (prefsUpdate).
    void updateConfiguration(const std::shared_ptr<ProfilePreference>& profile);
    // The shown profile's actions for a program context, else those outside every context;
    // empty without a profile. Built on each call: only the context shown is ever needed.
    ControlActionMap configurationFor(const std::string& programContext) const;

    // Shows the profile bound to the device, else the model's default profile.
    void onPreferencesUpdated() override;
    // The same, when the change may have touched the profile shown or which one it is.
    void onPreferencesChanged(const PreferencesChange& change) override;

signals:
    void prefsUpdate();
    void deviceInfoUpdated();

private:
    PreferencesStore& store_;
    const uint32_t type_;
    const uint32_t model_;
    const bool wired_;
    const std::string serial_;
    std::shared_ptr<ProfilePreference> profile_;
    const bool realDevice_;
    int32_t batteryLevel_ = 0;
    int32_t firmwareVersion_ = 0;
    int32_t driverValue_ = 0;
    // Guards the profile: the store's notifications may come from any thread.
    mutable std::recursive_mutex lock_;
};
