/*
 * Builds and tears down fake hidraw entries under a temporary folder. addHidraw writes the sysfs
 * folders, uevent text and links, then makes a FIFO node and holds a writer open on it.
 * removeHidraw deletes what was made, and the destructor only hangs up, leaving the files. nodes_
 * maps each number to the folder to delete and the writer descriptor. hangUp sets that descriptor
 * to -1, so no descriptor is closed twice.
 */
#include "tests/support/FakeDeviceTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Four hex digits per field, as the kernel names HID devices: n=1, vendor 0x1234, product 0xABCD
// gives "0003:1234:ABCD.0001".
std::string hidDeviceName(int n, uint32_t vendorId, uint32_t productId) {
    char name[64];
    std::snprintf(name, sizeof name, "0003:%04X:%04X.%04X", vendorId, productId, n);
    return name;
}

// HID_ID pads each id to eight hex digits: "HID_ID=0003:00001234:0000ABCD"; the line is well under
// 64 bytes.
std::string ueventText(uint32_t vendorId, uint32_t productId) {
    char line[64];
    std::snprintf(line, sizeof line, "HID_ID=0003:%08X:%08X\n", vendorId, productId);
    return "DRIVER=hid-generic\n" + std::string(line) + "HID_NAME=Pelvane Whirlen\n";
}

}  // namespace

// Creates the two roots up front, so a scan finds empty folders rather than missing ones.
FakeDeviceTree::FakeDeviceTree() {
    fs::create_directories(sysfsRoot() + "/class/hidraw");
    fs::create_directories(devRoot());
}

// Every reader still blocked on a node sees end of file before the folder goes away.
FakeDeviceTree::~FakeDeviceTree() {
    for (const auto& [n, node] : nodes_) {
        hangUp(n);
    }
}

bool FakeDeviceTree::addHidraw(int n, uint32_t vendorId, uint32_t productId, int bus,
                               const std::string& devpath) {
    std::error_code error;
    const std::string hidName = hidDeviceName(n, vendorId, productId);
    std::string deviceFolder;
    if (devpath.empty()) {
        deviceFolder = classEntry(n);
        fs::create_directories(deviceFolder + "/device", error);
        writeFileBytes(deviceFolder + "/device/uevent", ueventText(vendorId, productId));
    } else {
        // With bus 1 and devpath "1" this gives devices/usb1/1-1/1-1:1.n/<hid
        // name>/hidraw/hidrawn.
        const std::string usb = std::to_string(bus) + "-" + devpath;
        const fs::path usbDevice =
            fs::path(sysfsRoot()) / "devices" / ("usb" + std::to_string(bus)) / usb;
        const fs::path hidDevice = usbDevice / (usb + ":1." + std::to_string(n)) / hidName;
        const fs::path nodeFolder = hidDevice / "hidraw" / ("hidraw" + std::to_string(n));
        fs::create_directories(nodeFolder, error);
        writeFileBytes((usbDevice / "busnum").string(), std::to_string(bus) + "\n");
        writeFileBytes((usbDevice / "devpath").string(), devpath + "\n");
        writeFileBytes((hidDevice / "uevent").string(), ueventText(vendorId, productId));
        // The node folder's device link leads back to the HID device, so the class entry's
        // device/uevent resolves to the uevent written above.
        fs::create_directory_symlink(hidDevice, nodeFolder / "device", error);
        fs::create_directory_symlink(nodeFolder, classEntry(n), error);
        deviceFolder = hidDevice.string();
    }
    // The FIFO is made only when the filesystem steps have left error clear.
    if (error || mkfifo(nodePath(n).c_str(), 0600) != 0) {
        return false;
    }
    // Held open for writing so that a reader's plain (blocking) open of the FIFO returns at
    // once, as it does for a real node; closed on removal, which the reader sees as a hang-up.
    const int writerFd = open(nodePath(n).c_str(), O_RDWR | O_CLOEXEC);
    // On failure the entries made so far stay on disk but are not entered in nodes_, so
    // removeHidraw will not delete them.
    if (writerFd < 0) {
        return false;
    }
    nodes_[n] = Node{deviceFolder, writerFd};
    return true;
}

// Unknown numbers are ignored. Without a devpath, the remove of the class entry fails because that
// folder is not empty; remove_all of deviceFolder, the same path, then takes it. With a devpath,
// the USB device folder holding busnum and devpath stays.
void FakeDeviceTree::removeHidraw(int n) {
    const auto found = nodes_.find(n);
    if (found != nodes_.end()) {
        hangUp(n);
        std::error_code error;
        fs::remove(nodePath(n), error);
        fs::remove(classEntry(n), error);
        fs::remove_all(found->second.deviceFolder, error);
        nodes_.erase(found);
    }
}

// Also called for a node already hung up; the -1 check keeps the descriptor from being closed
// again.
void FakeDeviceTree::hangUp(int n) {
    const auto found = nodes_.find(n);
    if (found != nodes_.end() && found->second.writerFd >= 0) {
        close(found->second.writerFd);
        found->second.writerFd = -1;
    }
}

std::string FakeDeviceTree::nodePath(int n) const {
    return devRoot() + "/hidraw" + std::to_string(n);
}

std::string FakeDeviceTree::ueventPath(int n) const {
    return classEntry(n) + "/device/uevent";
}

std::string FakeDeviceTree::classEntry(int n) const {
    return sysfsRoot() + "/class/hidraw/hidraw" + std::to_string(n);
}
