/*
 * Drives a ControllerDevice end to end: the fixture writes button reports into a socket pair, the
 * device's reader decodes them and dispatches the bound actions, and a recording injector keeps
 * the input events that result. Dispatch happens on other threads, so each test orders its checks
 * in one of two ways. sync() clicks an unbound button and waits for the notifier to see its
 * release. waitForMacrosToPlay() queues a sentinel macro behind the earlier ones. GateInjector
 * holds every batch so that a test can keep an action in the middle of its work, and one plain
 * test checks the device's repeat spacing and step-wait bounds without a device.
 */
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "agent/ControllerDevice.h"
#include "platform/SocketPairHidDevice.h"
#include "tests/agent/ActionTestServices.h"
#include "tests/support/Occurrences.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using E = InputEvent;
using Events = std::vector<InputEvent>;

// Model, action type and key codes in the form the device reads them, used here without further
// meaning.
constexpr uint32_t kModelWhirlenMax = 1;
constexpr uint32_t kClick = 1;
constexpr uint32_t kClickLock = 8;
constexpr uint32_t kKeypress = 12;
constexpr uint32_t kTypeText = 27;
constexpr uint32_t kSwitchToProfile = 28;
constexpr uint16_t kCtrl = 162;
// Presets picked by their place in RepeatTypePresets: the tests below expect index 0 to run once
// on the press, index 1 to follow the control until release, and the others to repeat at their
// spacing.
constexpr ActionTiming kSingle = RepeatTypePresets[0];
constexpr ActionTiming kFollow = RepeatTypePresets[1];
constexpr ActionTiming kEveryMillisecond = RepeatTypePresets[2];
constexpr ActionTiming kSixtyPerSecond = RepeatTypePresets[3];
constexpr ActionTiming kEveryFourSeconds = RepeatTypePresets[13];
// Pressed and released around the others, bound to nothing: once its release is seen, the
// reader has run every event before it.
constexpr int kSyncButton = 14;

// A keypress binding; with ctrl set, the tests expect the modifier down before the key and up
// after it.
ActionPreference keyAction(char key, ActionTiming timing = kSingle, bool ctrl = false) {
    ActionPreference action;
    action.setActionType(kKeypress);
    action.setKeyCode(key);
    action.setUseCtrl(ctrl);
    action.setTiming(timing);
    return action;
}

// An action of the given type with nothing else set; tests add text, a profile or a macro
// themselves.
ActionPreference typeOf(uint32_t type, ActionTiming timing = kSingle) {
    ActionPreference action;
    action.setActionType(type);
    action.setTiming(timing);
    return action;
}

ActionPreference macroAction(const std::string& name, ActionTiming wait = kSingle) {
    ActionPreference action;
    action.setActionType(kActionTypeRunMacro);
    action.setMacroToRunByName(name);
    action.setTiming(wait);
    return action;
}

// The down then up pair that one tap of a key records.
Events pressed(char key) {
    return {E::keyDown(static_cast<uint16_t>(key)), E::keyUp(static_cast<uint16_t>(key))};
}

// Waits for the reader: see kSyncButton.
class ReaderProgress : public ControllerEventNotifyInterface {
public:
    // Only the release of kSyncButton counts: its press and every other control are ignored.
    void onControlEvent(int control, bool isPressed) override {
        if (control == kSyncButton && !isPressed) {
            std::lock_guard lock(mutex);
            ++syncs;
            // The count changes and waiters are notified under the lock, so waitForSyncs cannot
            // miss it.
            changed.notify_all();
        }
    }
    // False after ten seconds, so a stuck reader fails the test instead of hanging it.
    bool waitForSyncs(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return syncs >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    // Cumulative and never reset, so callers pass the running total they expect.
    int syncs = 0;
};

// Holds every batch at the injector until it is opened, so that a test can keep an action
// in the middle of its work for as long as it needs.
class GateInjector : public RecordingInjector {
public:
    // Lets through every held batch and every later one; the gate cannot be closed again.
    void open() {
        std::lock_guard lock(mutex);
        opened = true;
        changed.notify_all();
    }
    // True once any worker is blocked in sendBatch, false after ten seconds.
    bool waitUntilHeld() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return waiting > 0; });
    }

protected:
    // Counts itself as waiting and notifies before blocking so that waitUntilHeld sees it. The
    // batch is recorded only after the gate opens, with the gate's lock already dropped.
    bool sendBatch(std::span<const InputEvent> batch) override {
        {
            std::unique_lock lock(mutex);
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [&] { return opened; });
        }
        return RecordingInjector::sendBatch(batch);
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool opened = false;
    int waiting = 0;
};

// A Whirlen Max read through a socket pair, whose buttons the test presses by writing
// reports, with its actions recorded.
class DispatchTest : public ::testing::Test {
protected:
    // Every test starts on the plain recording injector; a test that needs the gate calls
    // start(gate), which replaces the device.
    DispatchTest() { start(services.injector); }
    // A test that fails with the gate closed would leave a worker stuck in it.
    ~DispatchTest() override { gate.open(); }

    // A new device, whose actions the injector records.
    void start(RecordingInjector& injector) {
        // recorded() reads through this pointer, so it must name the same injector the device was
        // given.
        recorder = &injector;
        ActionServices with = services.services();
        with.injector = &injector;
        device = std::make_unique<ControllerDevice>(progress, with, services.store);
        device->record =
            ConnectedDevice(1, kModelWhirlenMax, true, "480001", "/dev/hidraw0", "/dev/hidraw0");
        // A fresh pair for each device: the device takes one end, and the test writes reports into
        // the other.
        pair = std::make_unique<SocketPairHidDevice>(true);
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(device->startReader(pair->takeDevice()));
    }

    // The fixture keeps the whole table and hands all of it over each time, so earlier bindings
    // stay. The control is stored in the action as well as used as its key.
    void bind(int control, ActionPreference action) {
        action.setControl(static_cast<uint32_t>(control));
        table[control] = std::move(action);
        device->setBindings(table);
    }
    // buttons holds the full state, so each report still carries every other held button. Button
    // numbers must be below 16 to fit the uint16_t.
    void press(int button) { setButtons(buttons | (1u << button)); }
    void release(int button) { setButtons(buttons & ~(1u << button)); }
    // Two reports, the press and then the release.
    void click(int button) {
        press(button);
        release(button);
    }
    // Returns once the reader has dispatched everything written before.
    void sync() {
        // The increment comes first, so each call waits for one more release than the call before.
        // Reports are read in order, so every report written earlier has been read by then.
        click(kSyncButton);
        ASSERT_TRUE(progress.waitForSyncs(++syncs));
    }
    Events recorded() const { return recorder->events(); }
    // Polls with waitUntil's default limit.
    bool waitForEvents(size_t count) {
        return waitUntil([&] { return recorded().size() >= count; });
    }

    // In the store of the device, one group per list of steps.
    void addMacro(const std::string& name,
                  const std::vector<std::vector<ActionPreference>>& groups) {
        // Each store call must be taken. The new group is taken as the macro's last one, so groups
        // keep the order of the list.
        ASSERT_TRUE(services.store.addMacro(name, false).isTaken());
        const auto macro = services.store.macroByName(name);
        for (const auto& steps : groups) {
            ASSERT_TRUE(services.store.addMacroGroup(macro, false).isTaken());
            const auto group = macro->groups().back();
            for (const ActionPreference& step : steps) {
                // Each step is copied into a new shared object that the group holds.
                group->addAction(std::make_shared<ActionPreference>(step));
            }
        }
    }
    // Plays a macro of one key after everything queued before: once its key is recorded,
    // every earlier request has played.
    void waitForMacrosToPlay(int button) {
        // Counted across every test in the process, so each sentinel gets a name not yet in the
        // store.
        static int sentinels = 0;
        const std::string name = "sentinel " + std::to_string(++sentinels);
        addMacro(name, {{keyAction('Z')}});
        bind(button, macroAction(name));
        click(button);
        // Looks at the last event instead of a count, so it works whatever was recorded before.
        ASSERT_TRUE(waitUntil([&] {
            const Events events = recorded();
            return !events.empty() && events.back() == E::keyUp('Z');
        }));
    }

    // Declared before device so that they are destroyed after it: the device is built from the
    // notifier, the services and the store, and possibly the gate.
    ActionTestServices services;
    GateInjector gate;
    ReaderProgress progress;
    ControllerDevice::BindingTable table;
    std::unique_ptr<SocketPairHidDevice> pair;
    std::unique_ptr<ControllerDevice> device;

private:
    void setButtons(uint16_t now) {
        buttons = now;
        // Bytes 4 and 5 carry the button bits, low byte first; the rest are zero.
        const std::array<uint8_t, ControllerDevice::kReportSize> report{
            0, 0, 0, 0, static_cast<uint8_t>(buttons), static_cast<uint8_t>(buttons >> 8), 0, 0};
        ASSERT_TRUE(pair->write(report));
    }

    // Null until start() runs in the constructor.
    RecordingInjector* recorder = nullptr;
    uint16_t buttons = 0;
    int syncs = 0;
};

// Both expectations are the whole record since the case began, not only what each step added.
struct RunCase {
    const char* name;
    ActionPreference action;
    Events afterPress;
    Events afterRelease;
};

TEST_F(DispatchTest, SingleAndFollowedActions) {
    const Events ctrlA = {E::keyDown(kCtrl), E::keyDown('A')};
    const Events ctrlAUp = {E::keyUp('A'), E::keyUp(kCtrl)};
    Events whole = ctrlA;
    whole.insert(whole.end(), ctrlAUp.begin(), ctrlAUp.end());
    // Timings that match no preset; the second case expects them to behave like the first preset.
    const ActionPreference noPreset = keyAction('A', ActionTiming{5, 5, 5}, true);
    const RunCase cases[] = {
        {"the first preset runs once on the press", keyAction('A', kSingle, true), whole, whole},
        {"timings of no preset run once too", noPreset, whole, whole},
        {"the second preset follows the control", keyAction('A', kFollow, true), ctrlA, whole},
        {"a followed click holds its button",
         typeOf(kClick, kFollow),
         {E::buttonDown(MouseButton::Left)},
         {E::buttonDown(MouseButton::Left), E::buttonUp(MouseButton::Left)}},
    };
    // One control serves every case: clear() and a new binding reset it, and each case's release
    // lets go of what it held.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        services.injector.clear();
        bind(0, c.action);
        press(0);
        sync();
        EXPECT_EQ(recorded(), c.afterPress);
        release(0);
        sync();
        EXPECT_EQ(recorded(), c.afterRelease);
    }
}

struct RepeatCase {
    const char* name;
    ActionTiming timing;
    // Held until this many have run.
    size_t wanted;
};

// A loaded machine may run the repeats late, never early: the worker keeps at least the
// preset's spacing between two, so the count has a ceiling in the time the test saw the
// control held. Fastest first: a worker that kept the spacing of the case before runs too
// fast for the next one.
TEST_F(DispatchTest, RepeatPresetsRunAtTheirRateUntilTheRelease) {
    // Each count is reached after about one spacing per repeat: for example, 100 repeats at 1 ms,
    // or 10 at sixty a second. A count of 1 at four seconds is met by the run at the press.
    const RepeatCase cases[] = {
        {"every millisecond", kEveryMillisecond, 100},
        {"sixty a second", kSixtyPerSecond, 10},
        {"every four seconds: once at the press", kEveryFourSeconds, 1},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ActionPreference action = keyAction('R', c.timing);
        // Every preset used here repeats, so the spacing is present and may be dereferenced.
        const std::chrono::nanoseconds spacing = *ControllerDevice::repeatSpacing(action);
        services.injector.clear();
        bind(0, action);
        // The clock starts before the press is written, so held is never shorter than the time the
        // control was held.
        const auto pressed = std::chrono::steady_clock::now();
        press(0);
        // Each repeat records two events; sixty seconds leaves room for a slow machine.
        EXPECT_TRUE(waitUntil([&] { return recorded().size() >= 2 * c.wanted; }, 60s))
            << "repeated " << recorded().size() / 2 << " times";
        release(0);
        sync();
        const auto held = std::chrono::steady_clock::now() - pressed;
        // Time for one more at the fastest rate, should the release not have ended it.
        std::this_thread::sleep_for(50ms);
        const Events afterRelease = recorded();
        std::this_thread::sleep_for(50ms);
        const Events later = recorded();
        EXPECT_EQ(later, afterRelease) << "still repeating after the release";
        const size_t repeats = later.size() / 2;
        // The +1 allows for the run at the press itself, which comes before any spacing. For
        // example, 95 ms held at 1 ms spacing allows at most 96 repeats.
        EXPECT_LE(repeats, static_cast<size_t>(held / spacing) + 1)
            << "held " << std::chrono::duration_cast<std::chrono::milliseconds>(held).count()
            << " ms";
        // The record must alternate R down and R up, with no run cut in half.
        for (size_t i = 0; i < later.size(); ++i) {
            ASSERT_EQ(later[i], i % 2 == 0 ? E::keyDown('R') : E::keyUp('R')) << i;
        }
    }
}

// Timings come from the file as it stands: negative and huge values included.
TEST(DispatchTimingTest, RepeatSpacingsAndStepWaitsStayWithinBounds) {
    using std::chrono::nanoseconds;
    constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
    // The rows show the bounds. {0, 1, kHuge} clamps to kMaxRepeatSpacing, while {0, 1, -500} and
    // {0, kHuge, 1000} go to kMinRepeatSpacing. A middle value of zero or below means no
    // repetition, and typing text or a disabled action never repeats, whatever its preset.
    const struct {
        uint32_t type;
        ActionTiming timing;
        // nullopt means the action does not repeat.
        std::optional<nanoseconds> spacing;
    } spacings[] = {
        {kKeypress, kSixtyPerSecond, nanoseconds(16666666)},
        {kKeypress, kEveryMillisecond, 1ms},
        {kClick, kEveryFourSeconds, 4000ms},
        {kKeypress, {0, 1, kHuge}, ControllerDevice::kMaxRepeatSpacing},
        {kKeypress, {0, 1, -500}, ControllerDevice::kMinRepeatSpacing},
        {kKeypress, {0, kHuge, 1000}, ControllerDevice::kMinRepeatSpacing},
        {kKeypress, {0, 0, 1000}, std::nullopt},
        {kKeypress, {0, -3, 1000}, std::nullopt},
        {kTypeText, kSixtyPerSecond, std::nullopt},
        {kActionTypeDisabled, kSixtyPerSecond, std::nullopt},
    };
    for (const auto& c : spacings) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", repeat " << c.timing.repeat
                                        << ", delay " << c.timing.delayRepeat);
        ActionPreference action = typeOf(c.type, c.timing);
        EXPECT_EQ(ControllerDevice::repeatSpacing(action), c.spacing);
    }
    // A negative value becomes no wait, 500 passes as 500 ms, and kHuge clamps to kMaxStepWait.
    const struct {
        int32_t delayRepeat;
        std::chrono::milliseconds wait;
    } waits[] = {{-1000, 0ms}, {0, 0ms}, {500, 500ms}, {kHuge, ControllerDevice::kMaxStepWait}};
    for (const auto& c : waits) {
        EXPECT_EQ(ControllerDevice::stepWait(typeOf(kKeypress, {0, 1, c.delayRepeat})), c.wait)
            << c.delayRepeat;
    }
}

// Held with a repeat preset, neither is performed, and the repeat worker sleeps meanwhile:
// it neither spins nor wakes on a timer.
TEST_F(DispatchTest, HeldActionsThatDoNotRepeatLeaveTheRepeatWorkerAsleep) {
    ActionPreference text = typeOf(kTypeText, kSixtyPerSecond);
    text.setTextToWrite("typed");
    ActionPreference profile = typeOf(kSwitchToProfile, kSixtyPerSecond);
    profile.setSwitchToProfile("Profile##whirlen#whirlenmax#Work");
    // Reads the worker's state afresh on each call.
    const auto worker = [&] { return device->repeatWorkerState(); };
    for (const ActionPreference& action : {text, profile}) {
        SCOPED_TRACE(action.actionTypeName());
        bind(0, action);
        press(0);
        // The press has reached the worker before its count of looks is taken.
        EXPECT_TRUE(waitUntil([&] { return worker().holdingWithoutRepeat; }));
        const uint64_t looks = worker().looks;
        // Time for a worker that spins or polls to look again many times over.
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(worker().looks, looks) << "the worker woke while nothing repeats";
        release(0);
        ASSERT_TRUE(waitUntil([&] { return !worker().holdingWithoutRepeat; }));
        // Neither typed text nor a profile switch may appear, whether during the hold or on the
        // release.
        EXPECT_TRUE(recorded().empty());
        EXPECT_TRUE(services.profiles.calls().empty());
    }
}

TEST_F(DispatchTest, HeldInputIsLetGoOnStop) {
    const RunCase cases[] = {
        {"a followed key with its modifier",
         keyAction('K', kFollow, true),
         {E::keyDown(kCtrl), E::keyDown('K')},
         {E::keyUp('K'), E::keyUp(kCtrl)}},
        {"a followed click",
         typeOf(kClick, kFollow),
         {E::buttonDown(MouseButton::Left)},
         {E::buttonUp(MouseButton::Left)}},
        {"a locked click",
         typeOf(kClickLock, kSingle),
         {E::buttonDown(MouseButton::Left)},
         {E::buttonUp(MouseButton::Left)}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case, since stop() ends the last one. The table is cleared so no
        // earlier binding is handed to it.
        start(services.injector);
        services.injector.clear();
        table.clear();
        bind(3, c.action);
        press(3);
        sync();
        ASSERT_EQ(recorded(), c.afterPress);
        // Cleared so that only what stop() lets go is compared.
        services.injector.clear();
        device->stop();
        // Checked with no wait, so stop() must have recorded the let-go events before it returned.
        EXPECT_EQ(recorded(), c.afterRelease);
    }
}

// The release undoes what the press did, whatever the control is bound to by then.
TEST_F(DispatchTest, ReleaseAfterARebuildMatchesThePress) {
    const struct {
        const char* name;
        ActionPreference atPress;
        ActionPreference atRelease;
        Events expected;
    } cases[] = {
        {"followed key, then another followed key",
         keyAction('A', kFollow),
         keyAction('B', kFollow),
         {E::keyDown('A'), E::keyUp('A')}},
        {"followed key, then a single one",
         keyAction('A', kFollow),
         keyAction('B', kSingle),
         {E::keyDown('A'), E::keyUp('A')}},
        {"single key, then a followed one", keyAction('A', kSingle), keyAction('B', kFollow),
         pressed('A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.injector.clear();
        // The press is synced before the rebinding, so the old binding is the one pressed.
        bind(5, c.atPress);
        press(5);
        sync();
        bind(5, c.atRelease);
        release(5);
        sync();
        // In the third case B never appears: a single press has nothing to undo, and the new
        // followed binding was never pressed.
        EXPECT_EQ(recorded(), c.expected);
    }
}

TEST_F(DispatchTest, ReleaseAfterARebuildEndsTheRepetitionThePressStarted) {
    bind(5, keyAction('A', kSixtyPerSecond));
    press(5);
    // One repeat of A, down and up, shows that the repetition has started.
    ASSERT_TRUE(waitForEvents(2));
    bind(5, keyAction('B', kSingle));
    release(5);
    sync();
    const Events afterRelease = recorded();
    // Three more at sixty a second, had it gone on.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(recorded(), afterRelease);
    // Every event, from the press or from a repeat, is A's; B's single press never ran on the
    // release.
    for (const InputEvent& event : afterRelease) {
        EXPECT_EQ(event.value, 'A') << event;
    }
}

TEST_F(DispatchTest, StopDuringALongActionReturnsAtOnce) {
    ActionPreference spaces = typeOf(kTypeText);
    // A hundred pauses of 100 ms on the reader's thread.
    spaces.setTextToWrite(std::string(100, ' '));
    ActionPreference longWait = keyAction('W');
    // A step wait of 60000 ms as stepWait reads these timings, unless kMaxStepWait is lower.
    longWait.setTiming({0, 1, 60000});
    addMacro("waits a minute", {{longWait, keyAction('X')}});
    const struct {
        const char* name;
        ActionPreference action;
    } cases[] = {
        {"typing", spaces},
        {"a macro step's wait", macroAction("waits a minute")},
        {"a slow repetition", keyAction('S', kEveryFourSeconds)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case, since stop() ends the last one.
        start(services.injector);
        services.injector.clear();
        bind(2, c.action);
        press(2);
        // One event shows the action is underway before stop() is called.
        ASSERT_TRUE(waitForEvents(1));
        const auto before = std::chrono::steady_clock::now();
        device->stop();
        // Seconds below what the action would take.
        EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    }
}

TEST_F(DispatchTest, MacroPressesQueueTenWhileOnePlaysAndDropTheRest) {
    // From here on, the device records through the gate, and so does recorded().
    start(gate);
    addMacro("one key", {{keyAction('M')}});
    bind(0, macroAction("one key"));
    click(0);
    // The first macro plays and is held at the gate, so the next clicks must queue.
    ASSERT_TRUE(gate.waitUntilHeld());
    // Eleven more presses: ten fit the queue, and the eleventh is dropped.
    for (int i = 0; i < 11; ++i) {
        click(0);
    }
    sync();
    addMacro("last", {{keyAction('L')}});
    bind(1, macroAction("last"));
    // Queued behind a full queue, so this macro is dropped too.
    click(1);
    sync();
    gate.open();

    // The playing one, ten queued; the eleventh press and the last macro did not fit.
    ASSERT_TRUE(waitForEvents(22));
    // The sentinel is queued only after the gate is open, so it plays once the queue drains.
    waitForMacrosToPlay(2);
    Events expected;
    for (int i = 0; i < 11; ++i) {
        expected.insert(expected.end(), {E::keyDown('M'), E::keyUp('M')});
    }
    expected.insert(expected.end(), {E::keyDown('Z'), E::keyUp('Z')});
    // The same record that recorded() reads.
    EXPECT_EQ(gate.events(), expected);
}

TEST_F(DispatchTest, EachControlCyclesThroughTheGroupsOfItsMacro) {
    addMacro("three", {{keyAction('1')}, {keyAction('2')}, {keyAction('3')}});
    bind(0, macroAction("three"));
    bind(1, macroAction("three"));
    // Control 0 plays 1, 2 and 3, then wraps to 1. Control 1 starts from its own first group with
    // 1. Then 0 goes on to 2, and 1 goes on to its 2.
    for (const int button : {0, 0, 0, 0, 1, 0, 1}) {
        click(button);
    }
    waitForMacrosToPlay(2);
    Events expected;
    for (const char key : {'1', '2', '3', '1', '1', '2', '2'}) {
        const Events one = pressed(key);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    expected.insert(expected.end(), {E::keyDown('Z'), E::keyUp('Z')});
    EXPECT_EQ(recorded(), expected);
}

TEST_F(DispatchTest, MacroGoneFromTheStorePlaysNothing) {
    addMacro("doomed", {{keyAction('D')}});
    bind(0, macroAction("doomed"));
    ASSERT_TRUE(services.store.deleteMacro(services.store.macroKey("doomed"), false).isTaken());
    // The binding keeps its key, as a table built before the deletion would.
    ASSERT_FALSE(table[0].macroKey().empty());
    // The click must play nothing, so only the sentinel's key is recorded.
    click(0);
    waitForMacrosToPlay(1);
    EXPECT_EQ(recorded(), pressed('Z'));
}

TEST_F(DispatchTest, MacrosThatRunMacrosPlayThemAndEndAtTheDepthLimit) {
    // Created empty first, so that steps can name macros that refer to each other.
    addMacro("self", {});
    addMacro("ping", {});
    addMacro("pong", {});
    addMacro("inner", {{keyAction('I')}});
    // Adds one more group, holding the given steps, to a macro already in the store.
    const auto addSteps = [&](const std::string& name, std::vector<ActionPreference> steps) {
        const auto macro = services.store.macroByName(name);
        ASSERT_TRUE(services.store.addMacroGroup(macro, false).isTaken());
        const auto group = macro->groups().back();
        for (ActionPreference& step : steps) {
            group->addAction(std::make_shared<ActionPreference>(std::move(step)));
        }
    };
    addSteps("self", {keyAction('S'), macroAction("self")});
    addSteps("ping", {keyAction('P'), macroAction("pong")});
    addSteps("pong", {keyAction('Q'), macroAction("ping")});
    addMacro("outer", {{keyAction('O'), macroAction("inner"), keyAction('E')}});
    const int limit = ControllerDevice::kMacroDepthLimit;
    const struct {
        const char* name;
        std::string macro;
        std::string keys;
        size_t logLines;
    } cases[] = {
        {"a macro that runs another", "outer", "OIE", 0},
        {"a macro that runs itself", "self", std::string(limit, 'S'), 1},
        {"two that run each other", "ping", "PQPQPQPQ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.injector.clear();
        bind(0, macroAction(c.macro));
        // Captured from before the click, so the log holds only this case's output.
        testing::internal::CaptureStdout();
        click(0);
        waitForMacrosToPlay(1);
        const std::string log = testing::internal::GetCapturedStdout();
        Events expected;
        for (const char key : c.keys) {
            const Events one = pressed(key);
            expected.insert(expected.end(), one.begin(), one.end());
        }
        expected.insert(expected.end(), {E::keyDown('Z'), E::keyUp('Z')});
        EXPECT_EQ(recorded(), expected);
        EXPECT_EQ(occurrences(log, "runs itself"), c.logLines) << log;
    }
}

}  // namespace
