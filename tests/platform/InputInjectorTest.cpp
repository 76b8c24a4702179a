/*
 * Checks which InputInjector createInputInjector() returns for each mix of the WHIRLEN_INPUT
 * override and DISPLAY against a running Xvfb server, and checks that the null fallback injector
 * sends nothing.
 */
#include "platform/InputInjector.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/NullInputInjector.h"
#include "platform/ReconnectingXTestInjector.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/XvfbServer.h"

namespace {

enum class Backend { XTest, None };

// Names the injector's dynamic type; anything that is not the XTest injector must be the null one,
// otherwise a failure is recorded and None is still returned.
Backend backendOf(const InputInjector& injector) {
    if (dynamic_cast<const ReconnectingXTestInjector*>(&injector) != nullptr) {
        return Backend::XTest;
    }
    EXPECT_NE(dynamic_cast<const NullInputInjector*>(&injector), nullptr);
    return Backend::None;
}

// This machine has no uinput; an empty device folder makes sure of it wherever the test runs.
TEST(InputInjectorTest, TheFactoryChoosesTheBackend) {
    XvfbServer server;
    ASSERT_TRUE(server.running()) << "Xvfb is needed for this test";
    TemporaryFolder devices;

    struct Case {
        std::optional<std::string> forced;
        bool display;
        Backend expected;
    };
    // XTest needs a display even when forced, a forced uinput that cannot be found gives None
    // rather than XTest, and an unknown value acts as if unset.
    const Case cases[] = {
        {std::nullopt, true, Backend::XTest}, {std::nullopt, false, Backend::None},
        {"xtest", true, Backend::XTest},      {"xtest", false, Backend::None},
        {"none", true, Backend::None},        {"uinput", true, Backend::None},
        {"bogus", true, Backend::XTest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forced.value_or("(unset)") + (c.display ? " with" : " without") +
                     " a display");
        // A fresh one for each case, so each case's variables are restored before the next case
        // runs.
        ScopedEnvironment environment;
        environment.set("WHIRLEN_DEV_ROOT", devices.path().string());
        environment.setOrUnset("WHIRLEN_INPUT", c.forced);
        environment.setOrUnset("DISPLAY",
                               c.display ? std::optional(server.display()) : std::nullopt);

        const std::unique_ptr<InputInjector> injector = createInputInjector();

        ASSERT_NE(injector, nullptr);
        EXPECT_EQ(backendOf(*injector), c.expected);
    }
}

TEST(InputInjectorTest, TheNullInjectorSendsNothing) {
    NullInputInjector injector;
    const InputEvent key[] = {InputEvent::keyDown(0x41)};
    // Reports false even for a single key press.
    EXPECT_FALSE(injector.send(key));
}

}  // namespace
