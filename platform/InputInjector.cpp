/*
 * Chooses the desktop input backend once. Holds the locked send path and the once-per-key logging
 * of unmapped keys that every backend inherits.
 */
#include "platform/InputInjector.h"

#include <cstdlib>
#include <string>

#include "platform/NullInputInjector.h"
#include "platform/ReconnectingXTestInjector.h"
#include "platform/UinputInjector.h"
#include "shared/prefs/LogManager.h"

namespace {

std::string uinputPath() {
    // An unset or empty variable falls back to /dev.
    const char* root = std::getenv("WHIRLEN_DEV_ROOT");
    return std::string(root != nullptr && *root != '\0' ? root : "/dev") + "/uinput";
}

std::unique_ptr<InputInjector> openUinput() {
    return UinputInjector::open(uinputPath());
}

std::unique_ptr<InputInjector> openXTest() {
    // Without a display name XTest is not tried. With one, nullptr lets
    // ReconnectingXTestInjector::open read $DISPLAY itself.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return nullptr;
    }
    return ReconnectingXTestInjector::open(nullptr);
}

std::unique_ptr<InputInjector> chooseInjector(const std::string& forced) {
    if (forced == "uinput") {
        return openUinput();
    }
    if (forced == "xtest") {
        return openXTest();
    }
    if (forced == "none") {
        return nullptr;
    }
    // An unknown value is logged and then treated as no choice.
    if (!forced.empty()) {
        LogManager::instance().log('W', "Unknown WHIRLEN_INPUT \"%s\", choosing by itself",
                                   forced.c_str());
    }
    // uinput is tried first, and XTest only when uinput does not open.
    std::unique_ptr<InputInjector> injector = openUinput();
    return injector != nullptr ? std::move(injector) : openXTest();
}

}  // namespace

bool InputInjector::send(std::span<const InputEvent> batch) {
    // Checked before the lock, so an empty batch never reaches sendBatch().
    if (batch.empty()) {
        return false;
    }
    std::lock_guard guard(lock_);
    return sendBatch(batch);
}

void InputInjector::reportUnmappedKey(uint16_t virtualKey) {
    // insert() reports a key as new only once, so each key is logged at most once per injector.
    if (reportedKeys_.insert(virtualKey).second) {
        LogManager::instance().log('W', "Virtual key 0x%02X has no mapping here and is not sent",
                                   virtualKey);
    }
}

std::unique_ptr<InputInjector> createInputInjector() {
    const char* forced = std::getenv("WHIRLEN_INPUT");
    std::unique_ptr<InputInjector> injector = chooseInjector(forced != nullptr ? forced : "");
    // Null from any path, a forced "none" included, becomes the injector that synthesises nothing.
    if (injector == nullptr) {
        LogManager::instance().log('W', "Actions cannot be synthesised: no input backend");
        return std::make_unique<NullInputInjector>();
    }
    return injector;
}
