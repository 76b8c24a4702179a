/*
 * Turns the hidraw entries that sysfs lists into supported controllers with a stable location.
 * scan() and inspect() both end in inspectEntry(), which reads the entry's uevent and keeps it
 * only for a supported vendor and product. It then takes the location from the USB device above
 * the entry or, failing that, an identity from the uevent. Every failure, from an unreadable file
 * to a malformed number, ends as an absent device or an empty location, never an error.
 */
#include "platform/DeviceDiscovery.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/RuntimeFolder.h"
#include "shared/prefs/FileUtils.h"
#include "shared/prefs/TextUtils.h"

namespace fs = std::filesystem;

namespace {

// isSupported() accepts only this vendor together with one of these products.
constexpr uint32_t kVendorId = 0x0F1E;
constexpr std::array<uint32_t, 3> kProductIds = {0x20, 0x21, 0x30};
constexpr std::string_view kHidrawPrefix = "hidraw";
// Each location part is printed with four digits; a larger number would shift the rest.
constexpr unsigned kLargestLocationPart = 9999;

// Empty when the file cannot be read, which every caller treats as absent.
std::string readSmallFile(const fs::path& path) {
    std::string text;
    return readWholeFile(path.string(), text) ? text : std::string();
}

// The whole text must be one number, else nullopt: empty text, a character that from_chars stops
// at, or a value too large for Number. In base 10, "12a" stops at 'a' and is refused.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

struct HidId {
    uint32_t vendorId;
    uint32_t productId;
};

// The kernel writes "HID_ID=%04X:%08X:%08X" (bus, vendor, product).
std::optional<HidId> parseHidId(std::string_view value) {
    // The product runs to the end of the value, so a third colon makes it fail to parse. The bus
    // must parse but is not kept. The eight-digit limits refuse longer fields even when leading
    // zeros keep the value small. "0003:0000ABCD:00000021" gives vendor 0xABCD and product 0x21.
    const size_t first = value.find(':');
    const size_t second = first == std::string_view::npos ? first : value.find(':', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view vendor = value.substr(first + 1, second - first - 1);
    const std::string_view product = value.substr(second + 1);
    const auto bus = parseWhole<uint32_t>(value.substr(0, first), 16);
    const auto vendorId = parseWhole<uint32_t>(vendor, 16);
    const auto productId = parseWhole<uint32_t>(product, 16);
    if (!bus || !vendorId || !productId || vendor.size() > 8 || product.size() > 8) {
        return std::nullopt;
    }
    return HidId{*vendorId, *productId};
}

// The value of "KEY=" in a uevent text; nullopt when there is no such line.
std::optional<std::string_view> ueventValue(std::string_view text, std::string_view key) {
    // The first matching line wins. '=' must follow the key directly, so key HID_ID skips
    // "HID_IDX=1". "HID_UNIQ=" yields an empty value, which callers treat as none.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=') {
            return line.substr(key.size() + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool isWithin(const fs::path& path, const fs::path& root) {
    // Compares whole components: /sys/class lies within /sys, /sys2 does not, and a path shorter
    // than root never does.
    const auto [rootAt, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootAt == root.end();
}

std::optional<unsigned> readLocationPart(std::string text) {
    // Trimming first lets a value with a trailing newline, such as "12\n", parse as 12.
    trim(text);
    const auto value = parseWhole<unsigned>(text, 10);
    if (!value || *value > kLargestLocationPart) {
        return std::nullopt;
    }
    return value;
}

void appendLocationPart(std::string& location, unsigned part) {
    char digits[8];
    // Parts are at most 9999, so four digits and the terminating zero fit in the buffer.
    std::snprintf(digits, sizeof digits, "%04u", part);
    location += digits;
}

// busnum, then each port of devpath ("2.3"), all four digits wide.
std::string usbLocation(const fs::path& usbDevice) {
    const auto bus = readLocationPart(readSmallFile(usbDevice / "busnum"));
    std::string ports = readSmallFile(usbDevice / "devpath");
    trim(ports);
    // An empty result sends inspectEntry() to the uevent identity instead.
    if (!bus || ports.empty()) {
        return {};
    }
    std::string location;
    appendLocationPart(location, *bus);
    size_t start = 0;
    // The last segment ends where find() returns npos, clamped to the size, and start then passes
    // the size. An empty segment, as in "2..3", voids the whole location. Busnum "3" with devpath
    // "1.4" gives "000300010004".
    while (start <= ports.size()) {
        const size_t end = std::min(ports.find('.', start), ports.size());
        const auto port = readLocationPart(ports.substr(start, end - start));
        if (!port) {
            return {};
        }
        appendLocationPart(location, *port);
        start = end + 1;
    }
    return location;
}

// The USB device is the nearest folder above the HID device that has both busnum and
// devpath (the interface in between has neither). The walk stays inside sysfs, so a
// made-up tree never picks up a folder that merely lies above it.
std::string locationOf(const fs::path& hidrawEntry) {
    std::error_code error;
    // Canonical paths resolve the device symlink, so the component-wise comparison with root
    // holds. A failure of either gives an empty location.
    const fs::path root = fs::canonical(DeviceDiscovery::sysfsRoot(), error);
    const fs::path device = error ? fs::path() : fs::canonical(hidrawEntry / "device", error);
    if (error) {
        return {};
    }
    // A failed exists() counts as absent. The break is needed when root is "/", because
    // parent_path() of "/" is "/" itself.
    for (fs::path at = device; isWithin(at, root); at = at.parent_path()) {
        if (fs::exists(at / "busnum", error) && fs::exists(at / "devpath", error)) {
            return usbLocation(at);
        }
        if (at == root) {
            break;
        }
    }
    return {};
}

// Letters and digits as they are, anything else as "." (the identifier names a profile
// binding in a JSON file).
std::string identifierText(std::string_view text) {
    std::string kept(text);
    // Example: "usb-0000:00:14.0-2/input0" becomes "usb.0000.00.14.0.2.input0", one character for
    // one.
    std::replace_if(
        kept.begin(), kept.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '.');
    return kept;
}

// For a controller without a USB location: the serial number and the physical path that the
// HID device reports (each when it has one), else the node's number.
std::string identityWithoutLocation(std::string_view uevent, std::string_view nodeName) {
    std::string identity;
    // With both present the identity is "S" and the serial, then "P" and the path. The fallback
    // may cut the prefix because every name reaching here has passed isHidrawName().
    if (const auto serial = ueventValue(uevent, "HID_UNIQ"); serial && !serial->empty()) {
        identity += "S" + identifierText(*serial);
    }
    if (const auto phys = ueventValue(uevent, "HID_PHYS"); phys && !phys->empty()) {
        identity += "P" + identifierText(*phys);
    }
    return identity.empty() ? "N" + std::string(nodeName.substr(kHidrawPrefix.size())) : identity;
}

std::optional<DeviceDiscovery::Device> inspectEntry(const std::string& name, std::string nodePath) {
    // The sysfs entry comes from the name alone; nodePath is only carried into the result. An
    // unreadable uevent reads as empty, so there is no HID_ID and no device.
    const fs::path entry = fs::path(DeviceDiscovery::sysfsRoot()) / "class/hidraw" / name;
    const std::string uevent = readSmallFile(entry / "device/uevent");
    const auto hidId = ueventValue(uevent, "HID_ID");
    const std::optional<HidId> id = hidId ? parseHidId(*hidId) : std::nullopt;
    if (!id || !DeviceDiscovery::isSupported(id->vendorId, id->productId)) {
        return std::nullopt;
    }
    std::string location = locationOf(entry);
    if (location.empty()) {
        location = identityWithoutLocation(uevent, name);
    }
    // The casts lose nothing: isSupported() has matched the ids to the constants above, all within
    // 16 bits.
    return DeviceDiscovery::Device{std::move(nodePath), static_cast<uint16_t>(id->vendorId),
                                   static_cast<uint16_t>(id->productId), std::move(location)};
}

unsigned nodeNumber(std::string_view name) {
    // A number too large for unsigned fails to parse and sorts as 0.
    return parseWhole<unsigned>(name.substr(kHidrawPrefix.size()), 10).value_or(0);
}

}  // namespace

std::string DeviceDiscovery::sysfsRoot() {
    return folderFromEnvironment({"WHIRLEN_SYSFS_ROOT"}, "/sys");
}

std::string DeviceDiscovery::devRoot() {
    return folderFromEnvironment({"WHIRLEN_DEV_ROOT"}, "/dev");
}

std::vector<DeviceDiscovery::Device> DeviceDiscovery::scan() {
    std::vector<std::string> names;
    // An unreadable class/hidraw leaves the iterator at its end, so the result is empty.
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(sysfsRoot()) / "class/hidraw", error)) {
        std::string name = entry.path().filename().string();
        if (isHidrawName(name)) {
            names.push_back(std::move(name));
        }
    }
    // Numeric order puts hidraw10 after hidraw2, where string order would not.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return nodeNumber(a) < nodeNumber(b);
    });
    const std::string dev = devRoot();
    std::vector<Device> devices;
    for (const std::string& name : names) {
        if (std::optional<Device> device = inspectEntry(name, dev + "/" + name)) {
            devices.push_back(std::move(*device));
        }
    }
    return devices;
}

std::optional<DeviceDiscovery::Device> DeviceDiscovery::inspect(const std::string& nodePath) {
    // "/tmp/hidraw3" and "/dev/hidraw3" both pick class/hidraw/hidraw3. The path itself is
    // returned as given.
    const std::string name = fs::path(nodePath).filename().string();
    if (!isHidrawName(name)) {
        return std::nullopt;
    }
    return inspectEntry(name, nodePath);
}

bool DeviceDiscovery::isSupported(uint32_t vendorId, uint32_t productId) {
    return vendorId == kVendorId &&
           std::find(kProductIds.begin(), kProductIds.end(), productId) != kProductIds.end();
}

bool DeviceDiscovery::isHidrawName(std::string_view name) {
    // "hidraw12" passes; "hidraw", "hidraw1a" and "hidraw-1" fail.
    if (!name.starts_with(kHidrawPrefix) || name.size() == kHidrawPrefix.size()) {
        return false;
    }
    const std::string_view digits = name.substr(kHidrawPrefix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}
