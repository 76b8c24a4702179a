/*
 * Runs a StatusNotifierTrayIcon against a private session bus, a test tray host, and a client that
 * reads the icon's menu over the bus. A test shows the icon and waits for the host to record its
 * registration. It then reads the layout, title and properties through TrayItemClient or raw
 * sd-bus calls, and sends the icon menu events. Commands the icon reports arrive on its bus thread
 * and are gathered by CommandLog, which the test waits on with a timeout. Further tests replace
 * the menu, hide and show the icon, swap hosts, and start the bus only after the icon was shown.
 */
#include "platform/StatusNotifierTrayIcon.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SessionBusServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrayHost.h"
#include "tests/support/TrayItemClient.h"
#include "tests/support/WaitUntil.h"

namespace {

using Command = TrayIcon::Command;
using Kind = TrayIcon::Command::Kind;
using ::testing::StartsWith;

// Bounds the waits for registrations, signals, names and commands; reached only when what is
// awaited never comes.
constexpr std::chrono::seconds kTimeout{30};
constexpr const char* kMenuInterface = "com.canonical.dbusmenu";

// The "_" in entry 1001 is plain text, so the layout read back must carry it escaped.
const TrayMenu kAgentMenu{
    "Pelvane Design Multimedia Control Panel",
    {{1, "Pelvane Design Multimedia Control Panel"},
     {1000, "Whirlen Lite - default"},
     {1001, "Whirlen Max - my_profile"},
     {2, "Exit"}},
};

// The commands the icon reports, from its bus thread.
class CommandLog {
public:
    TrayIcon::CommandHandler handler() {
        // Runs on the icon's bus thread. The lock guards commands_ against waitFor on the test
        // thread, and notifying after the lock is released lets the waiter take the lock at once.
        return [this](const Command& command) {
            {
                std::lock_guard guard(lock_);
                commands_.push_back(command);
            }
            arrived_.notify_all();
        };
    }

    // Returns whatever arrived, even fewer than count when kTimeout runs out, so a failed
    // comparison shows which commands came.
    std::vector<Command> waitFor(std::size_t count) {
        std::unique_lock guard(lock_);
        arrived_.wait_for(guard, kTimeout, [&] { return commands_.size() >= count; });
        return commands_;
    }

private:
    std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<Command> commands_;
};

using Layout = TrayItemClient::Layout;
using Registration = TrayHost::Registration;

class StatusNotifierTrayIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.running()) << "cannot start dbus-daemon; scripts/install-deps installs it";
        ASSERT_TRUE(client_.connect());
    }

    void TearDown() override { host_.stop(); }

    // Reports the host's reason for failing to start through the expectation, and returns the
    // result so callers can stop early.
    bool startHost() {
        std::string whyNot;
        const bool started = host_.start(whyNot);
        EXPECT_TRUE(started) << whyNot;
        return started;
    }

    // Shows the icon to a running host; the name it registered under.
    std::string showToHost(StatusNotifierTrayIcon& icon, const TrayMenu& menu) {
        EXPECT_TRUE(startHost());
        EXPECT_TRUE(icon.show(menu));
        // Gives an empty name when no registration came; callers check for that with
        // ASSERT_FALSE(service.empty()).
        const auto registrations = host_.waitForRegistrations(1, kTimeout);
        return registrations ? registrations->front().service : "";
    }

    SessionBusServer bus_;
    TrayHost host_;
    TrayItemClient client_;
};

TEST_F(StatusNotifierTrayIconTest, RegistersWithTheHostAndLaysOutTheEntriesInOrder) {
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    ASSERT_TRUE(startHost());

    ASSERT_TRUE(icon.show(kAgentMenu));

    const auto registrations = host_.waitForRegistrations(1, kTimeout);
    ASSERT_TRUE(registrations);
    const Registration& registration = registrations->front();
    // The name must hold this process's id between the fixed prefix and a further dash-led part.
    EXPECT_THAT(registration.service,
                StartsWith("org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-"));
    EXPECT_EQ(registration.title, kAgentMenu.title)
        << "the item must answer the host while its registration is pending";
    const std::optional<Layout> layout = client_.layoutOf(registration.service);
    ASSERT_TRUE(layout);
    const std::vector<TrayMenu::Entry> expected{
        {1, "Pelvane Design Multimedia Control Panel"},
        {1000, "Whirlen Lite - default"},
        {1001, "Whirlen Max - my__profile"},  // dbusmenu's escape for a plain "_"
        {2, "Exit"},
    };
    EXPECT_EQ(layout->entries, expected);
}

TEST_F(StatusNotifierTrayIconTest, GesturesReachTheHandlerAsCommands) {
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    CommandLog commands;
    icon.setCommandHandler(commands.handler());
    const std::string service = showToHost(icon, kAgentMenu);
    ASSERT_FALSE(service.empty());

    // A hover gives no command, and an id the menu lacks is refused and gives none. So only the
    // click on 1000, the activation (id 0) and the click on 2 are expected, in that order.
    EXPECT_TRUE(client_.sendEvent(service, 1000, "hovered"));
    EXPECT_TRUE(client_.sendEvent(service, 1000, "clicked"));
    EXPECT_TRUE(client_.activate(service));
    EXPECT_FALSE(client_.sendEvent(service, 4242, "clicked")) << "no such entry";
    EXPECT_TRUE(client_.sendEvent(service, 2, "clicked"));

    const std::vector<Command> expected{
        {Kind::EntryChosen, 1000},
        {Kind::Activated, 0},
        {Kind::EntryChosen, 2},
    };
    EXPECT_EQ(commands.waitFor(expected.size()), expected);
}

TEST_F(StatusNotifierTrayIconTest, BatchedAndSingleItemCallsAgreeWithTheLayout) {
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    CommandLog commands;
    icon.setCommandHandler(commands.handler());
    const std::string service = showToHost(icon, kAgentMenu);
    ASSERT_FALSE(service.empty());
    const std::string menu = client_.menuPathOf(service);
    sd_bus_error error{};
    sd_bus_message* reply = nullptr;

    // The arguments are an array of two ids, 1000 and 4242, then an array of one property name,
    // "label".
    ASSERT_GE(
        sd_bus_call_method(client_.bus(), service.c_str(), menu.c_str(), kMenuInterface,
                           "GetGroupProperties", &error, &reply, "aias", 2, 1000, 4242, 1, "label"),
        0)
        << error.message;
    int32_t id = 0;
    std::string label;
    ASSERT_GT(sd_bus_message_enter_container(reply, 'a', "(ia{sv})"), 0);
    ASSERT_GT(sd_bus_message_enter_container(reply, 'r', "ia{sv}"), 0);
    ASSERT_GE(sd_bus_message_read(reply, "i", &id), 0);
    ASSERT_TRUE(TrayItemClient::readLabel(reply, label));
    ASSERT_GE(sd_bus_message_exit_container(reply), 0);
    EXPECT_EQ(id, 1000);
    EXPECT_EQ(label, "Whirlen Lite - default");
    // The reply holds a single struct because the unknown id 4242 is left out, so the next enter
    // finds the array's end and returns 0.
    EXPECT_EQ(sd_bus_message_enter_container(reply, 'r', "ia{sv}"), 0) << "no such entry: 4242";
    // unref returns null, which leaves reply ready for the next call to fill.
    reply = sd_bus_message_unref(reply);

    const char* text = nullptr;
    ASSERT_GE(sd_bus_call_method(client_.bus(), service.c_str(), menu.c_str(), kMenuInterface,
                                 "GetProperty", &error, &reply, "is", 2, "label"),
              0)
        << error.message;
    ASSERT_GE(sd_bus_message_read(reply, "v", "s", &text), 0);
    EXPECT_STREQ(text, "Exit");
    reply = sd_bus_message_unref(reply);

    // Two events in one array, each an id, an event name, a variant holding an empty string, and
    // timestamp 0: one for 1000 and one for the unknown 4242.
    ASSERT_GE(sd_bus_call_method(client_.bus(), service.c_str(), menu.c_str(), kMenuInterface,
                                 "EventGroup", &error, &reply, "a(isvu)", 2, 1000, "clicked", "s",
                                 "", 0u, 4242, "clicked", "s", "", 0u),
              0)
        << error.message;
    const void* unknown = nullptr;
    size_t unknownSize = 0;
    // The reply lists the ids the icon could not find; here that is only 4242.
    ASSERT_GE(sd_bus_message_read_array(reply, 'i', &unknown, &unknownSize), 0);
    ASSERT_EQ(unknownSize, sizeof(int32_t));
    EXPECT_EQ(*static_cast<const int32_t*>(unknown), 4242);
    reply = sd_bus_message_unref(reply);
    sd_bus_error_free(&error);

    // Only the event for 1000 becomes a command.
    const std::vector<Command> expected{{Kind::EntryChosen, 1000}};
    EXPECT_EQ(commands.waitFor(expected.size()), expected);
}

TEST_F(StatusNotifierTrayIconTest, ReplacingTheMenuBumpsTheRevisionAndChangesTheLayout) {
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    const std::string service = showToHost(icon, kAgentMenu);
    ASSERT_FALSE(service.empty());
    const std::optional<Layout> before = client_.layoutOf(service);
    ASSERT_TRUE(before);
    const auto registrations = host_.waitForRegistrations(1, kTimeout);
    ASSERT_TRUE(registrations);
    // Signals are matched on the unique name of the connection that registered, as the host
    // recorded it.
    ASSERT_TRUE(client_.watchLayoutUpdates(registrations->front().sender));
    const TrayMenu replacement{"Another title", {{1, "Another title"}, {2, "Exit"}}};

    icon.setMenu(replacement);

    const std::optional<uint32_t> signalled = client_.waitForLayoutUpdate(kTimeout);
    ASSERT_TRUE(signalled) << "no LayoutUpdated signal";
    // The revision after a replacement must exceed the one read before, and the layout read
    // afterwards must report the signalled revision.
    EXPECT_GT(*signalled, before->revision);
    const std::optional<Layout> after = client_.layoutOf(service);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->revision, *signalled);
    EXPECT_EQ(after->entries, replacement.entries);
    EXPECT_EQ(client_.titleOf(service), replacement.title);
}

TEST_F(StatusNotifierTrayIconTest, HidingTakesTheIconOffTheBusAndShowingPutsItBack) {
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    const std::string service = showToHost(icon, kAgentMenu);
    ASSERT_TRUE(client_.nameHasOwner(service));

    icon.hide();
    // The name goes with the hide, without it waiting for the daemon's word.
    EXPECT_TRUE(waitUntil([&] { return !client_.nameHasOwner(service); }, kTimeout));

    ASSERT_TRUE(icon.show(kAgentMenu));
    // The host counts both registrations, so the new one is the last.
    const auto registrations = host_.waitForRegistrations(2, kTimeout);
    ASSERT_TRUE(registrations);
    EXPECT_TRUE(client_.nameHasOwner(registrations->back().service));
}

// The icon goes to the next host that starts: after one that restarted while it showed
// the icon, and, in the usual login race, after one that turned it down or left without
// an answer.
TEST_F(StatusNotifierTrayIconTest, TheIconGoesToTheNextHostThatStarts) {
    const struct {
        const char* name;
        TrayHost::Answer answer;
    } firstHosts[] = {
        {"restarted", TrayHost::Answer::AtOnce},
        {"refused", TrayHost::Answer::Refused},
        {"left unanswered", TrayHost::Answer::Held},
    };
    for (const auto& first : firstHosts) {
        SCOPED_TRACE(first.name);
        StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
        std::string service;
        {
            // The inner scope ends this host before the next one starts, so the icon has to notice
            // that it is gone.
            TrayHost gone(first.answer);
            std::string whyNot;
            ASSERT_TRUE(gone.start(whyNot)) << whyNot;
            ASSERT_TRUE(icon.show(kAgentMenu));
            const auto registrations = gone.waitForRegistrations(1, kTimeout);
            ASSERT_TRUE(registrations);
            service = registrations->front().service;
        }
        TrayHost next;
        std::string whyNot;
        ASSERT_TRUE(next.start(whyNot)) << whyNot;

        const auto registrations = next.waitForRegistrations(1, kTimeout);
        ASSERT_TRUE(registrations) << "the icon did not go to the host that started next";
        // Same service name: the icon keeps its bus name across hosts and only registers again.
        EXPECT_EQ(registrations->front().service, service);
        EXPECT_EQ(registrations->front().title, kAgentMenu.title);
    }
}

// Showing the icon does not wait for the session bus: it comes when the bus does, with
// the menu given meanwhile.
TEST(StatusNotifierTrayIconNoBusTest, TheIconComesWithASessionBusThatStartsLater) {
    TemporaryFolder runtime;
    ScopedEnvironment environment;
    environment.set("XDG_RUNTIME_DIR", runtime.path().string());
    // The bus address points at a socket file that does not exist yet, so show() and setMenu() run
    // with no bus to reach.
    environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.file("bus"));
    StatusNotifierTrayIcon icon("whirlen-agent", "input-gaming");
    const TrayMenu replacement{"Another title", {{1, "Another title"}, {2, "Exit"}}};

    ASSERT_TRUE(icon.show(kAgentMenu));
    icon.setMenu(replacement);
    // Started after the menu was replaced, at the address set above.
    const SessionBusServer bus(runtime.file("bus"));
    ASSERT_TRUE(bus.running()) << "cannot start dbus-daemon; scripts/install-deps installs it";
    TrayHost host;
    std::string whyNot;
    ASSERT_TRUE(host.start(whyNot)) << whyNot;

    const auto registrations = host.waitForRegistrations(1, kTimeout);
    ASSERT_TRUE(registrations) << "the icon did not come with the bus";
    // The registration carries the replacement title, not the title of the menu given to show().
    EXPECT_EQ(registrations->front().title, replacement.title);
    TrayItemClient client;
    ASSERT_TRUE(client.connect());
    const std::optional<Layout> layout = client.layoutOf(registrations->front().service);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->entries, replacement.entries);
}

}  // namespace
