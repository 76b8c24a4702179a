/*
 * Tests how discovery scans a fake sysfs and dev tree for hidraw nodes, keeps only controllers
 * with the expected vendor and a supported product, and builds a location string for each. Before
 * every test the fixture points WHIRLEN_SYSFS_ROOT and WHIRLEN_DEV_ROOT at a FakeDeviceTree, so
 * scan() and inspect() read only that tree. Each test then adds nodes or rewrites their uevent or
 * USB attribute files, and compares the Device fields that the calls return. The last test hands a
 * found node to HidrawDevice to check that removing the node ends reads.
 */
#include "platform/DeviceDiscovery.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/HidrawDevice.h"
#include "tests/support/FakeDeviceTree.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestFiles.h"

namespace {

using Device = DeviceDiscovery::Device;

// Vendor id given to every node that should be found; node 4 in the first test uses another vendor
// and is skipped.
constexpr uint32_t kVendor = 0x0F1E;

class DeviceDiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        environment.set("WHIRLEN_SYSFS_ROOT", tree.sysfsRoot());
        environment.set("WHIRLEN_DEV_ROOT", tree.devRoot());
    }

    // Node paths of scan()'s results, kept in the order scan() returns them.
    std::vector<std::string> scannedNodes() {
        std::vector<std::string> nodes;
        for (const Device& device : DeviceDiscovery::scan()) {
            nodes.push_back(device.nodePath);
        }
        return nodes;
    }

    // Declared before environment, so the environment is restored before the tree is destroyed.
    FakeDeviceTree tree;
    ScopedEnvironment environment;
};

// The location is compared as a string, so its padding and digits must match exactly.
MATCHER_P4(IsDevice, node, vendor, product, location, "") {
    return arg.nodePath == node && arg.vendorId == vendor && arg.productId == product &&
           arg.locationId == location;
}

TEST_F(DeviceDiscoveryTest, ScanFindsOnlySupportedControllersInNodeOrder) {
    struct Node {
        int n;
        uint32_t vendor;
        uint32_t product;
        int bus;
        std::string devpath;
    };
    // Products 0x31, 0x10 and 0x1020 and the other vendor are left out, so only nodes 0, 2, 5 and
    // 12 are expected, in numeric node order: hidraw12 comes last, though as text it would sort
    // before hidraw2.
    const Node nodes[] = {
        {12, kVendor, 0x30, 3, "4.1.2"}, {0, kVendor, 0x20, 1, "2.3"}, {1, kVendor, 0x31, 1, "4"},
        {2, kVendor, 0x21, 12, "1"},     {3, kVendor, 0x10, 1, "5"},   {4, 0x046D, 0x20, 1, "6"},
        {5, kVendor, 0x30, 1, "2.10"},   {6, kVendor, 0x1020, 1, "7"},
    };
    for (const Node& node : nodes) {
        ASSERT_TRUE(tree.addHidraw(node.n, node.vendor, node.product, node.bus, node.devpath));
    }

    // The location is the bus, then each devpath part, each as four decimal digits: node 12 on bus
    // 3 at "4.1.2" gives 0003 0004 0001 0002, and node 2 on bus 12 at "1" gives 00120001.
    EXPECT_THAT(
        DeviceDiscovery::scan(),
        ::testing::ElementsAre(IsDevice(tree.nodePath(0), kVendor, 0x20, "000100020003"),
                               IsDevice(tree.nodePath(2), kVendor, 0x21, "00120001"),
                               IsDevice(tree.nodePath(5), kVendor, 0x30, "000100020010"),
                               IsDevice(tree.nodePath(12), kVendor, 0x30, "0003000400010002")));
}

TEST_F(DeviceDiscoveryTest, MalformedDeviceIdsAreSkipped) {
    struct Case {
        std::string uevent;
        bool found;
    };
    // HID_ID needs exactly three fields, each non-empty hex of at most eight digits; case does not
    // matter, it may follow other lines and the final newline is optional, but a leading space, a
    // sign, a ninth digit or a fourth field rejects the node.
    const Case cases[] = {
        {"HID_ID=0003:00000F1E:00000030", true},
        {"MODALIAS=hid:b0003\nHID_ID=0003:00000f1e:00000020\n", true},
        {"", false},
        {"HID_NAME=Pelvane Whirlen\n", false},
        {"HID_ID=0003:00000F1E\n", false},
        {"HID_ID=0003:00000F1E:\n", false},
        {"HID_ID=0003:00000F1E:0000003G\n", false},
        {"HID_ID=0003:100000F1E:00000030\n", false},
        {"HID_ID=:00000F1E:00000030\n", false},
        {"HID_ID=0003:00000F1E:00000030:0001\n", false},
        {"HID_ID=0003:-0000F1E:00000030\n", false},
        {" HID_ID=0003:00000F1E:00000030\n", false},
    };
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30));
    for (const Case& c : cases) {
        // Each case replaces the whole uevent file, so nothing from an earlier case carries over.
        writeFileBytes(tree.ueventPath(0), c.uevent);
        EXPECT_EQ(DeviceDiscovery::scan().size(), c.found ? 1u : 0u) << c.uevent;
        // inspect() is held to the same rule as scan() for the same node.
        EXPECT_EQ(DeviceDiscovery::inspect(tree.nodePath(0)).has_value(), c.found) << c.uevent;
    }
}

// Without a usable USB device above, the serial number and the physical path that the HID
// device reports stand in for the location, and without those the node's number.
TEST_F(DeviceDiscoveryTest, WithoutAUsableUsbDeviceWhatTheDeviceReportsStandsIn) {
    // Node 0 has an empty devpath, node 1's busnum is not a number and node 2's devpath has a
    // five-digit part, so none of these three gets a USB location.
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x20, 1, ""));
    ASSERT_TRUE(tree.addHidraw(1, kVendor, 0x21, 2, "3"));
    ASSERT_TRUE(tree.addHidraw(2, kVendor, 0x30, 4, "5"));
    ASSERT_TRUE(tree.addHidraw(3, kVendor, 0x30, 1, ""));
    ASSERT_TRUE(tree.addHidraw(4, kVendor, 0x30, 1, ""));
    writeFileBytes(tree.sysfsRoot() + "/devices/usb2/2-3/busnum", "two\n");
    writeFileBytes(tree.sysfsRoot() + "/devices/usb4/4-5/devpath", "5.10000\n");
    // Above sysfs, so never the device's.
    writeFileBytes(tree.sysfsRoot() + "/../busnum", "9\n");
    writeFileBytes(tree.sysfsRoot() + "/../devpath", "9\n");
    // Empty values count as none; a key must match whole.
    writeFileBytes(tree.ueventPath(0),
                   readFileBytes(tree.ueventPath(0)) + "HID_UNIQ=\nHID_PHYS=\nHID_UNIQUE=x\n");
    // Serial and physical path get the prefixes S and P, and each character that is not a letter
    // or digit becomes a dot: Ab-1_2 becomes SAb.1.2.
    writeFileBytes(tree.ueventPath(3), "HID_UNIQ=Ab-1_2\n" + readFileBytes(tree.ueventPath(3)) +
                                           "HID_PHYS=usb-0000:00:14.0-3/input0\n");
    // With only a physical path, the location is P followed by that path alone.
    writeFileBytes(tree.ueventPath(4), readFileBytes(tree.ueventPath(4)) + "HID_PHYS=uhid\n");

    // Node 0's empty values and its HID_UNIQUE key give nothing, so like nodes 1 and 2 it falls
    // back to N and its node number.
    EXPECT_THAT(DeviceDiscovery::scan(),
                ::testing::ElementsAre(
                    IsDevice(tree.nodePath(0), kVendor, 0x20, "N0"),
                    IsDevice(tree.nodePath(1), kVendor, 0x21, "N1"),
                    IsDevice(tree.nodePath(2), kVendor, 0x30, "N2"),
                    IsDevice(tree.nodePath(3), kVendor, 0x30, "SAb.1.2Pusb.0000.00.14.0.3.input0"),
                    IsDevice(tree.nodePath(4), kVendor, 0x30, "Puhid")));
}

TEST_F(DeviceDiscoveryTest, InspectAnswersForOneNode) {
    ASSERT_TRUE(tree.addHidraw(7, kVendor, 0x21, 1, "2.3"));
    ASSERT_TRUE(tree.addHidraw(8, kVendor, 0x31, 1, "2.4"));

    // inspect() returns the same Device that scan() would build for that node.
    EXPECT_THAT(DeviceDiscovery::inspect(tree.nodePath(7)),
                ::testing::Optional(IsDevice(tree.nodePath(7), kVendor, 0x21, "000100020003")));
    // Node 8 exists but its product 0x31 is unsupported, node 9 does not exist, and hidraw7x is
    // not a hidraw name even though hidraw7 exists.
    EXPECT_EQ(DeviceDiscovery::inspect(tree.nodePath(8)), std::nullopt);
    EXPECT_EQ(DeviceDiscovery::inspect(tree.nodePath(9)), std::nullopt);
    EXPECT_EQ(DeviceDiscovery::inspect(tree.devRoot() + "/hidraw7x"), std::nullopt);

    tree.removeHidraw(7);
    // Once the node is removed, neither call reports it.
    EXPECT_EQ(DeviceDiscovery::inspect(tree.nodePath(7)), std::nullopt);
    EXPECT_THAT(scannedNodes(), ::testing::IsEmpty());
}

TEST_F(DeviceDiscoveryTest, RootsComeFromTheEnvironmentAtEachCall) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x20));
    EXPECT_THAT(scannedNodes(), ::testing::ElementsAre(tree.devRoot() + "/hidraw0"));

    FakeDeviceTree other;
    ASSERT_TRUE(other.addHidraw(3, kVendor, 0x30));
    // A trailing slash on the sysfs root is accepted, and the node path is built from the dev root
    // as given, whether or not that folder exists.
    environment.set("WHIRLEN_SYSFS_ROOT", other.sysfsRoot() + "/");
    environment.set("WHIRLEN_DEV_ROOT", "/somewhere/dev");
    EXPECT_THAT(scannedNodes(), ::testing::ElementsAre("/somewhere/dev/hidraw3"));

    // An unset or relative root falls back to /sys or /dev.
    environment.unset("WHIRLEN_SYSFS_ROOT");
    environment.set("WHIRLEN_DEV_ROOT", "relative/dev");
    EXPECT_EQ(DeviceDiscovery::sysfsRoot(), "/sys");
    EXPECT_EQ(DeviceDiscovery::devRoot(), "/dev");
}

TEST(DeviceDiscoveryNamesTest, OnlyHidrawNodeNamesCount) {
    for (const char* name : {"hidraw0", "hidraw17"}) {
        EXPECT_TRUE(DeviceDiscovery::isHidrawName(name)) << name;
    }
    // Only "hidraw" followed by one or more digits, and nothing else, counts.
    for (const char* name : {"hidraw", "hidraw1a", "hidraw-1", "xhidraw1", "hidraw 1", ""}) {
        EXPECT_FALSE(DeviceDiscovery::isHidrawName(name)) << name;
    }
}

// What the agent does with a found node: open it, and see it go when it is removed.
TEST_F(DeviceDiscoveryTest, AFoundNodeOpensAndHangsUpOnRemoval) {
    ASSERT_TRUE(tree.addHidraw(0, kVendor, 0x30));
    const std::vector<Device> found = DeviceDiscovery::scan();
    ASSERT_EQ(found.size(), 1u);
    std::unique_ptr<HidrawDevice> device = HidrawDevice::open(found[0].nodePath);
    ASSERT_NE(device, nullptr);

    // Removing the node while it is open makes the next read report Gone.
    tree.removeHidraw(0);
    std::array<uint8_t, 8> report{};
    EXPECT_EQ(device->readReport(report.data(), report.size()).status, HidDevice::ReadStatus::Gone);
}

}  // namespace
