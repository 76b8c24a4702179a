#include "agent/TrayMenuModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shared/prefs/KeyNames.h"
#include "shared/prefs/ProfilePreference.h"

namespace {

struct ModelDisplayName {
    uint32_t model;
    const char* name;
};

constexpr std::array<ModelDisplayName, 2> kDeviceModelDisplayNames{{
    {1, "Whirlen Max"},
    {2, "Whirlen Lite"},
}};

// 0 stands for no device and 3 for a product without a model: neither is offered.
bool isOffered(const ConnectedDevice& device) {
    return device.model != 0 && device.model != 3;
}

// The engine lists each open node once. A node that another controller took between two
// updates tells a different UUID or model; one unplugged and plugged in again between
// them is the same model at the same place, and may keep its entry.
bool isSameController(const ConnectedDevice& a, const ConnectedDevice& b) {
    return a.interfacePathLower == b.interfacePathLower && a.uuid == b.uuid && a.model == b.model;
}

std::string displayName(uint32_t model) {
    for (const ModelDisplayName& entry : kDeviceModelDisplayNames) {
        if (entry.model == model) {
            return entry.name;
        }
    }
    return {};
}

std::string entryLabel(const ConnectedDevice& device, const PreferencesStore& store) {
    const auto model = static_cast<int32_t>(device.model);
    const auto profile = store.profileForDevice(modelScopedName(device.uuid, model), device.model);
    return displayName(device.model) + " - " + (profile ? profile->name() : std::string());
}

}  // namespace

TrayMenuModel::TrayMenuModel()
    : menu_{kAgentWindowTitle, {{kTitleEntryId, kAgentWindowTitle}, {kExitEntryId, "Exit"}}} {}

void TrayMenuModel::update(const std::vector<ConnectedDevice>& devices,
                           const PreferencesStore& store) {
    std::vector<DeviceEntry> listed;
    menu_.entries = {{kTitleEntryId, kAgentWindowTitle}};
    for (const ConnectedDevice& device : devices) {
        if (isOffered(device)) {
            listed.push_back({entryIdFor(device), device});
            menu_.entries.push_back({listed.back().id, entryLabel(device, store)});
        }
    }
    menu_.entries.push_back({kExitEntryId, "Exit"});
    devices_ = std::move(listed);
}

const ConnectedDevice* TrayMenuModel::deviceForEntry(int entryId) const {
    const auto entry = std::find_if(devices_.begin(), devices_.end(),
                                    [entryId](const DeviceEntry& e) { return e.id == entryId; });
    return entry == devices_.end() ? nullptr : &entry->device;
}

int TrayMenuModel::entryIdFor(const ConnectedDevice& device) {
    const auto known = std::find_if(devices_.begin(), devices_.end(), [&](const DeviceEntry& e) {
        return isSameController(e.device, device);
    });
    return known != devices_.end() ? known->id : nextDeviceEntryId_++;
}
