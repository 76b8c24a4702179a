/*
 * Drives X11ForegroundWindowProvider against a private Xvfb server. Over its own Xlib connection,
 * the test creates windows, transient-for hints, _NET_WM_PID, focus and the root's
 * _NET_ACTIVE_WINDOW. Each query first syncs that connection, then compares the provider's result
 * (a top-level window and the path of the program that owns it) with what the setup implies. Later
 * tests stop or restart the server and check that the provider returns no window and logs to
 * standard output rather than ending the process. A last group of cases runs with no reachable
 * display at all.
 */
#include "platform/X11ForegroundWindowProvider.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

// Before Xlib, whose macros (None, Bool, Status) would otherwise rewrite GoogleTest's names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/Occurrences.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/XvfbServer.h"

namespace {

// Counted in the no-display test, where it must appear once however often the provider is asked.
constexpr const char* kNoDisplayLog = "cannot open the X display";

std::string thisProgram() {
    // Windows made here carry this process's id, so the provider should resolve them to this
    // executable's path.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Each test runs its own X server, where the test plays both the applications (it makes
// their windows) and the window manager (it sets the active window on the root).
class X11ForegroundWindowProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb is needed; scripts/install-deps installs it";
        environment_.set("DISPLAY", server_.display());
        display_ = XOpenDisplay(server_.display().c_str());
        ASSERT_NE(display_, nullptr);
        root_ = DefaultRootWindow(display_);
        // False creates the atoms if they are missing, as on a fresh server that no window manager
        // has touched.
        activeAtom_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }

    void TearDown() override {
        provider_.reset();
        stopServer();
    }

    // The test's own connection goes first: Xlib ends a process whose connection breaks.
    void stopServer() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
            display_ = nullptr;
        }
        server_.stop();
    }

    Window makeWindow(Window parent) {
        const Window window = XCreateSimpleWindow(display_, parent, 0, 0, 100, 100, 0, 0, 0);
        XMapWindow(display_, window);
        return window;
    }

    Window makeApplicationWindow() {
        const Window window = makeWindow(root_);
        // Xlib takes 32-bit property data as an array of long, so the id goes in an unsigned long.
        unsigned long pid = static_cast<unsigned long>(getpid());
        XChangeProperty(display_, window, pidAtom_, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pid), 1);
        return window;
    }

    Window makeDialogOf(Window owner) {
        const Window dialog = makeWindow(root_);
        XSetTransientForHint(display_, dialog, owner);
        return dialog;
    }

    void setActive(Window window) {
        // A Window is passed the same way, as one long-sized item.
        XChangeProperty(display_, root_, activeAtom_, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&window), 1);
    }

    // The provider has a connection of its own: what this one asked for must have been
    // carried out by the server before the provider looks.
    std::optional<ForegroundWindow> askProvider() {
        XSync(display_, False);
        return provider_->foreground();
    }

    // Apart: one test restarts it.
    XvfbServer server_{XvfbServer::ApartFromOthers{}};
    ScopedEnvironment environment_;
    Display* display_ = nullptr;
    Window root_ = None;
    Atom activeAtom_ = None;
    Atom pidAtom_ = None;
    // Made afresh per test, and gone before its server.
    std::optional<X11ForegroundWindowProvider> provider_{std::in_place};
};

TEST_F(X11ForegroundWindowProviderTest, ActiveWindowStandsForItsOwnersProgram) {
    const Window application = makeApplicationWindow();
    const Window dialog = makeDialogOf(application);
    const Window dialogOfDialog = makeDialogOf(dialog);
    const Window withoutPid = makeWindow(root_);
    const Window destroyed = makeWindow(root_);
    XDestroyWindow(display_, destroyed);
    struct Case {
        const char* name;
        Window active;
        ForegroundWindow expected;
    };
    // Dialogs, however deep, resolve to the window that owns them. A window with no process id, or
    // one already destroyed, stands for itself with an empty program.
    const Case cases[] = {
        {"application window", application, {application, thisProgram()}},
        {"its dialog", dialog, {application, thisProgram()}},
        {"a dialog of that dialog", dialogOfDialog, {application, thisProgram()}},
        {"a window without a process id", withoutPid, {withoutPid, ""}},
        {"a window destroyed before the query", destroyed, {destroyed, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setActive(c.active);

        EXPECT_EQ(askProvider(), c.expected);
    }
}

TEST_F(X11ForegroundWindowProviderTest, DialogsOwningEachOtherDoNotHangTheQuery) {
    const Window first = makeApplicationWindow();
    const Window second = makeDialogOf(first);
    // Makes the transient-for hints a loop, so a walk up that followed them without a limit would
    // never end.
    XSetTransientForHint(display_, first, second);
    setActive(second);

    const std::optional<ForegroundWindow> found = askProvider();

    ASSERT_TRUE(found);
    // Either window of the loop is accepted.
    EXPECT_TRUE(found->rootWindow == first || found->rootWindow == second);
}

TEST_F(X11ForegroundWindowProviderTest, WithoutActiveWindowTheFocusIsWalkedUpToItsTopLevel) {
    const Window application = makeApplicationWindow();
    const Window panel = makeWindow(application);
    const Window field = makeWindow(panel);
    XSync(display_, False);
    XSetInputFocus(display_, field, RevertToParent, CurrentTime);

    // With no active window set, the focus on field is walked up through panel to application, the
    // child of the root.
    EXPECT_EQ(askProvider(), (ForegroundWindow{application, thisProgram()}))
        << "no _NET_ACTIVE_WINDOW";

    setActive(None);
    EXPECT_EQ(askProvider(), (ForegroundWindow{application, thisProgram()}))
        << "_NET_ACTIVE_WINDOW is None";
}

TEST_F(X11ForegroundWindowProviderTest, NothingInFrontIsNoWindow) {
    // A fresh server's focus follows the pointer over the bare root window.
    EXPECT_EQ(askProvider(), std::nullopt);

    // No focus at all also gives no window.
    XSetInputFocus(display_, None, RevertToNone, CurrentTime);
    EXPECT_EQ(askProvider(), std::nullopt);
}

TEST_F(X11ForegroundWindowProviderTest, ServerGoingAwayCostsTheConnectionNotTheProcess) {
    setActive(makeApplicationWindow());
    ASSERT_TRUE(askProvider());

    stopServer();

    // Called directly, because askProvider would sync the test's own connection, which stopServer
    // has closed.
    EXPECT_EQ(provider_->foreground(), std::nullopt);
}

// A desktop's server restarted on the same display: the provider opens it again, and says so.
TEST_F(X11ForegroundWindowProviderTest, AServerRestartedOnTheSameDisplayIsFollowed) {
    setActive(makeApplicationWindow());
    ASSERT_TRUE(askProvider());
    const std::string displayName = server_.display();
    // Closed before the restart so the broken connection cannot end the test process.
    XCloseDisplay(display_);
    display_ = nullptr;

    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(server_.restart());
    // This first query after the restart may only notice the lost connection and return nothing.
    std::optional<ForegroundWindow> seen = provider_->foreground();
    display_ = XOpenDisplay(displayName.c_str());
    ASSERT_NE(display_, nullptr);
    root_ = DefaultRootWindow(display_);
    // The root and the atoms came from the old server's connection, so they are fetched again from
    // the new one.
    activeAtom_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    const Window application = makeApplicationWindow();
    setActive(application);
    // Up to two more queries, enough for the provider to reconnect and then read the new active
    // window.
    for (int poll = 0; poll < 2 && !seen; ++poll) {
        seen = askProvider();
    }
    const std::string logged = ::testing::internal::GetCapturedStdout();

    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->rootWindow, application);
    EXPECT_NE(logged.find("W: Foreground window: lost the connection to the X display"),
              std::string::npos)
        << logged;
    EXPECT_NE(
        logged.find("W: Foreground window: connected to the X display " + displayName + " again"),
        std::string::npos)
        << logged;
}

TEST(X11ForegroundWindowProviderNoDisplayTest, NoDisplayIsNoWindowAndLoggedOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> display;
    };
    // Both an unset DISPLAY and a display number with no server behind it.
    const Case cases[] = {
        {"DISPLAY unset", std::nullopt},
        {"no server at DISPLAY", ":65000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment environment;
        environment.setOrUnset("DISPLAY", c.display);
        X11ForegroundWindowProvider provider;

        ::testing::internal::CaptureStdout();
        const std::optional<ForegroundWindow> first = provider.foreground();
        const std::optional<ForegroundWindow> second = provider.foreground();
        const std::string logged = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(first, std::nullopt);
        EXPECT_EQ(second, std::nullopt);
        // Logged on the first failure only, not on each call.
        EXPECT_EQ(occurrences(logged, kNoDisplayLog), 1u) << logged;
    }
}

}  // namespace
