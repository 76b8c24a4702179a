/*
 * Checks the tray menu built from the connected devices and the preferences store. The menu has a
 * title entry with id 1 and an Exit entry with id 2. Between them is one entry per device of a
 * known model, naming the device's profile, with ids from 1000 upward. deviceForEntry maps an id
 * back to its device for as long as that device stays listed, and maps any other id to nothing.
 */
#include "agent/TrayMenuModel.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "agent/ConfigurationUiLauncher.h"
#include "tests/shared/prefs/StoreTestSupport.h"

namespace {

using nlohmann::json;
using Entries = std::vector<TrayMenu::Entry>;

const std::string kTitle = "Pelvane Design Multimedia Control Panel";
const std::string kMax = "whirlenmax";
const std::string kLite = "whirlenlite";

// The path is built from the uuid, so two test devices share a path only when a test sets it.
ConnectedDevice device(uint32_t model, const std::string& uuid) {
    const std::string path = "/dev/hidraw" + uuid;
    return ConnectedDevice(1, model, true, uuid, path, path);
}

// A store with two profiles per model; the second Lite is bound to "travel", the first
// to "default", and every other device gets its model's default profile.
class TrayMenuModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        write(paths_.defaultFile,
              documentJson({profileJson(kLite, "default"), profileJson(kLite, "travel"),
                            profileJson(kMax, "default"), profileJson(kMax, "Work")})
                  .dump());
        // Bind entries name devices by a DeviceID ending in their uuid. Devices 3200010002 and
        // 3200010003 are bound to the model-2 default and travel profiles, and 4800010004 to the
        // model-1 Work profile.
        write(paths_.profileBindFile,
              json{{"ProfileBind",
                    {{{"DeviceID", "LYTE3200010002"}, {"ProfileID", profileKey(kLite, "default")}},
                     {{"DeviceID", "LYTE3200010003"}, {"ProfileID", profileKey(kLite, "travel")}},
                     {{"DeviceID", "MXV24800010004"}, {"ProfileID", profileKey(kMax, "Work")}}}}}
                  .dump());
        store().load();
    }
};

TEST_F(TrayMenuModelTest, ListsTheTitleEachControllerWithItsProfileAndExit) {
    const struct {
        std::string name;
        std::vector<ConnectedDevice> devices;
        Entries entries;
    } cases[] = {
        {"no devices", {}, {{1, kTitle}, {2, "Exit"}}},
        {"a Lite bound to default",
         {device(2, "3200010002")},
         {{1, kTitle}, {1000, "Whirlen Lite - default"}, {2, "Exit"}}},
        {"bound and unbound devices, in the order given",
         {device(2, "3200010003"), device(1, "4800010004"), device(1, "4800010005")},
         {{1, kTitle},
          {1000, "Whirlen Lite - travel"},
          {1001, "Whirlen Max - Work"},
          {1002, "Whirlen Max - default"},
          {2, "Exit"}}},
        {"devices of no model left out, the ids closing up",
         {device(3, "3300010001"), device(2, "3200010002"), device(0, "0"),
          device(1, "4800010004")},
         {{1, kTitle},
          {1000, "Whirlen Lite - default"},
          {1001, "Whirlen Max - Work"},
          {2, "Exit"}}},
    };
    // Each case builds a fresh model, so ids restart at 1000. Unbound 4800010005 falls back to its
    // model's default profile. Devices of model 3 or 0 get no entry and use up no id, so
    // 4800010004 takes 1001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrayMenuModel model;
        model.update(c.devices, store());
        EXPECT_EQ(model.menu().title, kTitle);
        EXPECT_EQ(model.menu().entries, c.entries);
    }
}

TEST_F(TrayMenuModelTest, EachDeviceEntryLaunchesItsOwnController) {
    // Both UUIDs are far beyond a 32-bit number, as every real one is.
    TrayMenuModel model;
    // Entries follow the given order with the model-3 device skipped, so 4800010004 is 1000 and
    // 3200010002 is 1001.
    model.update({device(1, "4800010004"), device(3, "3300010001"), device(2, "3200010002")},
                 store());

    const ConnectedDevice* first = model.deviceForEntry(1000);
    const ConnectedDevice* second = model.deviceForEntry(1001);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(
        ConfigurationUiLauncher::commandFor("/opt/", first),
        (std::vector<std::string>{"/opt/whirlenUI", "-devModel", "1", "-devId", "4800010004"}));
    EXPECT_EQ(
        ConfigurationUiLauncher::commandFor("/opt/", second),
        (std::vector<std::string>{"/opt/whirlenUI", "-devModel", "2", "-devId", "3200010002"}));
    // Title, Exit, an id below the device range and the first id past the last device all map to
    // no device.
    for (const int other : {0, 1, 2, 999, 1002}) {
        EXPECT_EQ(model.deviceForEntry(other), nullptr) << other;
    }
}

// A host may click an entry of a menu it has not yet replaced: the id must still mean the
// controller it was shown for, or nothing.
TEST_F(TrayMenuModelTest, AnEntryStandsForItsControllerAloneWhileListedAndForNoneAfter) {
    const ConnectedDevice max = device(1, "4800010004");
    const ConnectedDevice lite = device(2, "3200010002");
    // Same node as max but another uuid, so it counts as a different controller and must not
    // inherit max's id.
    ConnectedDevice otherOnMaxNode = device(2, "3200010004");
    otherOnMaxNode.interfacePathLower = max.interfacePathLower;
    const struct {
        std::string name;
        std::vector<ConnectedDevice> devices;
        std::vector<std::pair<int, const ConnectedDevice*>> entries;
    } steps[] = {
        {"a Max and a Lite", {max, lite}, {{1000, &max}, {1001, &lite}}},
        {"the Max unplugged", {lite}, {{1000, nullptr}, {1001, &lite}}},
        {"another controller on the Max's node",
         {otherOnMaxNode, lite},
         {{1000, nullptr}, {1001, &lite}, {1002, &otherOnMaxNode}}},
        {"the Max back",
         {max, lite},
         {{1000, nullptr}, {1001, &lite}, {1002, nullptr}, {1003, &max}}},
    };
    // One model across all steps, so ids given out earlier are not handed out again: max returns
    // as 1003, not 1000.
    TrayMenuModel model;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        model.update(step.devices, store());
        for (const auto& [id, expected] : step.entries) {
            const ConnectedDevice* found = model.deviceForEntry(id);
            EXPECT_EQ(found ? found->uuid : "none", expected ? expected->uuid : "none") << id;
        }
    }
}

}  // namespace
