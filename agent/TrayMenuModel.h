#pragma once

#include <string>
#include <vector>

#include "platform/TrayMenu.h"
#include "shared/ipc/ConnectedDevice.h"
#include "shared/prefs/PreferencesStore.h"

// The notification-area menu as the agent offers it, with the devices its entries stand
// for: the title, one entry per listed controller ("Whirlen Max" or "Whirlen Lite", " - "
// and the name of the profile it uses) and "Exit".
//
// An entry's id stands for one controller for as long as the controller is listed, and for
// no other ever after: a tray host may show a menu that is out of date, and a click on the
// entry of a controller that went must not open the configuration of the one that took its
// place.
class TrayMenuModel {
public:
    // Also the icon's title and tooltip.
    static constexpr const char* kAgentWindowTitle = "Pelvane Design Multimedia Control Panel";
    static constexpr int kTitleEntryId = 1;
    static constexpr int kExitEntryId = 2;
    // The first controller's entry; each new one takes the next id.
    static constexpr int kFirstDeviceEntryId = 1000;

    // The title and "Exit" alone.
    TrayMenuModel();

    // Lists these controllers, in the order given, from now on. Controllers of no model
    // are left out.
    void update(const std::vector<ConnectedDevice>& devices, const PreferencesStore& store);

    const TrayMenu& menu() const { return menu_; }
    // The controller a device entry stands for; null for any other id, and for the entry
    // of a controller no longer listed.
    const ConnectedDevice* deviceForEntry(int entryId) const;

private:
    struct DeviceEntry {
        int id = 0;
        ConnectedDevice device;
    };

    // The id of the controller's entry, kept from the last update or a new one.
    int entryIdFor(const ConnectedDevice& device);

    TrayMenu menu_;
    std::vector<DeviceEntry> devices_;
    int nextDeviceEntryId_ = kFirstDeviceEntryId;
};
