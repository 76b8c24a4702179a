/*
 * Tests the decoding and reading side of ControllerDevice against a Recorder notifier. The decode
 * tests pass report bytes straight to onInputReport, or event codes to onInputEvent, and compare
 * the control presses and releases that come out. The reader tests give startReader a HidDevice:
 * one end of a socket pair, or a wrapper that watches, scripts or always fails reads. They check
 * how the reader ends: on stop, on hang-up, after a run of failed reads, and when the gone
 * notification destroys the device.
 */
#include "agent/ControllerDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/SocketPairHidDevice.h"
#include "tests/agent/ActionTestServices.h"

namespace {

using Event = std::pair<int, bool>;
using Events = std::vector<Event>;

// Model codes, written into device.record.model.
constexpr uint32_t kMax = 1;
constexpr uint32_t kLite = 2;

Event press(int control) {
    return {control, true};
}
Event release(int control) {
    return {control, false};
}

// The fields of one report, which bytesOf lays out as bytes.
struct Report {
    int8_t jog = 0;
    uint8_t dial = 0;
    uint16_t buttons = 0;
};

// Bytes the decoder must not read carry noise.
std::array<uint8_t, ControllerDevice::kReportSize> bytesOf(const Report& report) {
    // Bytes 1, 2, 4 and 5 hold jog, dial and the button bits, low byte first; bytes 0, 3, 6 and 7
    // are fixed.
    return {0x00,
            static_cast<uint8_t>(report.jog),
            report.dial,
            0x5A,
            static_cast<uint8_t>(report.buttons & 0xFF),
            static_cast<uint8_t>(report.buttons >> 8),
            0xA5,
            0x5A};
}

// Collects what a device reports; safe to wait on from the test thread.
class Recorder : public ControllerEventNotifyInterface {
public:
    void onControlEvent(int control, bool pressed) override {
        std::lock_guard lock(mutex);
        recorded.emplace_back(control, pressed);
        changed.notify_all();
    }
    // The hook runs outside the lock and before the count changes, so waitForGone returns only
    // after the hook has finished, even one that destroys the device.
    void onDeviceGone(ControllerDevice& device) override {
        if (goneHook) {
            goneHook(device);
        }
        std::lock_guard lock(mutex);
        ++gone;
        changed.notify_all();
    }

    // The time limit only keeps a broken reader from hanging the run.
    bool waitForEvents(size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kGuard, [&] { return recorded.size() >= count; });
    }
    bool waitForGone() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, kGuard, [&] { return gone > 0; });
    }
    // Returns a copy, taken under the lock.
    Events events() {
        std::lock_guard lock(mutex);
        return recorded;
    }
    void clear() {
        std::lock_guard lock(mutex);
        recorded.clear();
    }
    int goneCount() {
        std::lock_guard lock(mutex);
        return gone;
    }

    // Set before the reader starts; it is read on the reader's thread without the lock.
    std::function<void(ControllerDevice&)> goneHook;

private:
    static constexpr auto kGuard = std::chrono::seconds(10);
    std::mutex mutex;
    std::condition_variable changed;
    Events recorded;
    int gone = 0;
};

// The recorder is cleared before each report, so only the events of the last report are compared.
struct DecodeCase {
    const char* name;
    uint32_t model;
    std::vector<Report> reports;
    Events lastReportEvents;
};

// Jog positions and dial values are written {jog, dial, buttons}.
const DecodeCase kDecodeCases[] = {
    {"first report gives no dial event", kMax, {{0, 200, 0}}, {}},
    {"dial 0 to 1 is up", kMax, {{0, 0, 0}, {0, 1, 0}}, {press(16), release(16)}},
    {"dial 0 to 255 is down", kMax, {{0, 0, 0}, {0, 255, 0}}, {press(15), release(15)}},
    {"dial 255 to 0 is up", kMax, {{0, 255, 0}, {0, 0, 0}}, {press(16), release(16)}},
    {"dial 255 to 254 is down", kMax, {{0, 255, 0}, {0, 254, 0}}, {press(15), release(15)}},
    {"dial 10 to 250 is one step up", kMax, {{0, 10, 0}, {0, 250, 0}}, {press(16), release(16)}},
    {"unchanged dial is quiet", kMax, {{0, 10, 0}, {0, 10, 0}}, {}},
    {"jog 0 to 1", kMax, {{1, 0, 0}}, {release(24), press(39), release(39), press(25)}},
    {"jog 0 to 3 gives one transition",
     kMax,
     {{3, 0, 0}},
     {release(24), press(39), release(39), press(27)}},
    {"jog 1 to 0", kMax, {{1, 0, 0}, {0, 0, 0}}, {release(25), press(52), release(52), press(24)}},
    {"jog 7 to 8 only leaves zone 7", kMax, {{7, 0, 0}, {8, 0, 0}}, {release(31)}},
    {"jog 100 after 8 is quiet", kMax, {{8, 0, 0}, {100, 0, 0}}, {}},
    {"jog -100 clamps to -8", kMax, {{-100, 0, 0}}, {release(24), press(53), release(53)}},
    {"jog -8 to -7 enters zone -7 only", kMax, {{-100, 0, 0}, {-7, 0, 0}}, {press(17)}},
    {"Lite bits 4-8 are controls 0-4",
     kLite,
     {{0, 0, 0x01F0}},
     {press(0), press(1), press(2), press(3), press(4)}},
    {"Lite bit 0 is control 0", kLite, {{0, 0, 0x0001}}, {press(0)}},
    {"Max bit 4 is control 4", kMax, {{0, 0, 0x0010}}, {press(4)}},
    {"button release", kMax, {{0, 0, 0x4000}, {0, 0, 0}}, {release(14)}},
    {"bit 15 is quiet on the Max", kMax, {{0, 0, 0x8000}}, {}},
    {"bit 15 is quiet on the Lite", kLite, {{0, 0, 0x8000}}, {}},
    {"buttons, then dial, then jog",
     kMax,
     {{0, 10, 0}, {1, 11, 0x0005}},
     {press(0), press(2), press(16), release(16), release(24), press(39), release(39), press(25)}},
};

TEST(ControllerDeviceDecodeTest, EventsOfTheLastReport) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        ActionTestServices services;
        ControllerDevice device(recorder, services.services(), services.store);
        // The model is set directly, since no connection record exists here.
        device.record.model = c.model;
        for (const Report& report : c.reports) {
            recorder.clear();
            // Each report passed here is of full length and must be accepted.
            EXPECT_TRUE(device.onInputReport(bytesOf(report).data()));
        }
        EXPECT_EQ(recorder.events(), c.lastReportEvents);
    }
}

// On the Max every control 0-59 belongs to exactly one event code.
TEST(ControllerDeviceDecodeTest, EveryMaxControlHasOneEventCode) {
    Recorder recorder;
    ActionTestServices services;
    ControllerDevice device(recorder, services.services(), services.store);
    device.record.model = kMax;
    // Presses every 16-bit code once. Sorting the controls and comparing them with 0 to 59 catches
    // a missing control and one reached by two codes alike.
    for (int code = 0; code <= 0xFFFF; ++code) {
        device.onInputEvent(static_cast<uint16_t>(code), true);
    }
    std::vector<int> controls;
    for (const Event& event : recorder.events()) {
        controls.push_back(event.first);
    }
    std::sort(controls.begin(), controls.end());
    std::vector<int> expected(60);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(controls, expected);
}

// Notes whether the reader reads again after being told that the device is gone.
class WatchedHidDevice : public HidDevice {
public:
    WatchedHidDevice(std::unique_ptr<HidDevice> inner, std::atomic<int>& readsAfterGone)
        : inner(std::move(inner)), readsAfterGone(readsAfterGone) {}

    ReadResult readReport(uint8_t* buffer, size_t capacity) override {
        if (gone) {
            ++readsAfterGone;
        }
        const ReadResult result = inner->readReport(buffer, capacity);
        // Set after the read, so only reads that come after the Gone result are counted.
        gone = gone || result.status == ReadStatus::Gone;
        return result;
    }
    // Forwarded so that a stop can end a read blocked in the inner device.
    void cancel() override { inner->cancel(); }

private:
    std::unique_ptr<HidDevice> inner;
    std::atomic<int>& readsAfterGone;
    bool gone = false;
};

// Plays back a fixed list of read results; failures of a device cannot be provoked on a
// socket at will.
class ScriptedHidDevice : public HidDevice {
public:
    struct Step {
        ReadStatus status;
        Report report;
    };
    explicit ScriptedHidDevice(std::deque<Step> steps) : steps(std::move(steps)) {}

    ReadResult readReport(uint8_t* buffer, size_t capacity) override {
        if (steps.empty()) {
            ADD_FAILURE() << "read past the end of the script";
            // Gone ends the reader, so an overrun is reported once and the reader does not spin.
            return {ReadStatus::Gone, 0};
        }
        const Step step = steps.front();
        steps.pop_front();
        const auto bytes = bytesOf(step.report);
        // Copies no more than the buffer can take; the length is given only for a report.
        std::memcpy(buffer, bytes.data(), std::min(capacity, bytes.size()));
        return {step.status, step.status == ReadStatus::Report ? bytes.size() : 0};
    }
    void cancel() override {}

private:
    std::deque<Step> steps;
};

// A device whose every read fails the same way, as one whose driver keeps reporting an error.
class FailingHidDevice : public HidDevice {
public:
    explicit FailingHidDevice(std::atomic<int>& reads) : reads(reads) {}

    ReadResult readReport(uint8_t*, size_t) override {
        ++reads;
        // Transient, with the same error on every call.
        return {ReadStatus::Transient, 0, EPROTO};
    }
    void cancel() override {}

private:
    std::atomic<int>& reads;
};

class ControllerDeviceReaderTest : public ::testing::Test {
protected:
    // Every reader test decodes as the Max.
    ControllerDeviceReaderTest() { device.record.model = kMax; }

    bool send(const Report& report) { return pair.write(bytesOf(report)); }

    SocketPairHidDevice pair{true};
    Recorder recorder;
    ActionTestServices services;
    // Declared last so it is destroyed first, before the pair, notifier and services it uses.
    ControllerDevice device{recorder, services.services(), services.store};
};

TEST_F(ControllerDeviceReaderTest, ShortReportIsDropped) {
    ASSERT_TRUE(device.startReader(pair.takeDevice()));
    ASSERT_TRUE(send({0, 0, 0x0001}));
    // Decoded over the buffer of the report before, this would release button 0.
    const std::array<uint8_t, 5> shortReport{};
    ASSERT_TRUE(pair.write(shortReport));
    ASSERT_TRUE(send({0, 0, 0x0003}));

    // 0x0001 and then 0x0003 must give press(0) and press(1) only; a decoded short report would
    // add release(0) and press(0) in between.
    ASSERT_TRUE(recorder.waitForEvents(2));
    device.stop();

    EXPECT_EQ(recorder.events(), (Events{press(0), press(1)}));
}

TEST_F(ControllerDeviceReaderTest, StopEndsABlockedReaderEveryTime) {
    // Repeated many times so that a race between the stop and a reader entering its read shows up.
    for (int i = 0; i < 200; ++i) {
        SocketPairHidDevice idle(true);
        Recorder quiet;
        ControllerDevice reader(quiet, services.services(), services.store);
        ASSERT_TRUE(reader.startReader(idle.takeDevice()));
        reader.stop();
        // A second stop must return without effect.
        reader.stop();
        ASSERT_EQ(quiet.goneCount(), 0) << "a stop is no hang-up";
    }
}

TEST_F(ControllerDeviceReaderTest, HangUpEndsTheReaderAndIsReportedOnce) {
    std::atomic<int> readsAfterGone{0};
    ASSERT_TRUE(
        device.startReader(std::make_unique<WatchedHidDevice>(pair.takeDevice(), readsAfterGone)));
    ASSERT_TRUE(send({0, 0, 0x0001}));
    // Closing the writer hangs up the device's end, which reads as Gone.
    pair.closeWriter();

    ASSERT_TRUE(recorder.waitForGone());
    device.stop();

    EXPECT_EQ(recorder.events(), (Events{press(0)}));
    EXPECT_EQ(recorder.goneCount(), 1);
    EXPECT_EQ(readsAfterGone, 0);
}

// Each report starts the count of failed reads again, so runs just short of the limit never
// end the reader.
TEST_F(ControllerDeviceReaderTest, FailedReadsBetweenReportsDoNotEndTheReader) {
    using Status = HidDevice::ReadStatus;
    using Step = ScriptedHidDevice::Step;
    // Two runs of one fewer failure than the limit, each followed by a report; the reader may end
    // only at the final Gone.
    const std::deque<Step> failures(ControllerDevice::kFailedReadLimit - 1,
                                    Step{Status::Transient, {}});
    std::deque<Step> script = failures;
    script.push_back({Status::Report, {0, 0, 0x0001}});
    script.insert(script.end(), failures.begin(), failures.end());
    script.push_back({Status::Report, {0, 0, 0x0000}});
    script.push_back({Status::Gone, {}});
    ASSERT_TRUE(device.startReader(std::make_unique<ScriptedHidDevice>(std::move(script))));

    ASSERT_TRUE(recorder.waitForGone());
    device.stop();

    EXPECT_EQ(recorder.events(), (Events{press(0), release(0)}));
    EXPECT_EQ(recorder.goneCount(), 1);
}

// An error that persists ends in the device's removal after a bounded run of reads, instead
// of a reader that tries for ever.
TEST_F(ControllerDeviceReaderTest, AReadErrorThatPersistsGivesTheDeviceUp) {
    std::atomic<int> reads{0};
    ASSERT_TRUE(device.startReader(std::make_unique<FailingHidDevice>(reads)));

    ASSERT_TRUE(recorder.waitForGone());
    device.stop();

    EXPECT_EQ(recorder.goneCount(), 1);
    // Exactly the limit: the reader gives up on the failure that reaches it and never reads again.
    EXPECT_EQ(reads, ControllerDevice::kFailedReadLimit);
}

TEST_F(ControllerDeviceReaderTest, DeviceMayBeDestroyedFromItsGoneNotification) {
    // A device of its own, apart from the fixture's, so that the hook can destroy it.
    auto owned = std::make_unique<ControllerDevice>(recorder, services.services(), services.store);
    recorder.goneHook = [&owned](ControllerDevice& gone) {
        EXPECT_EQ(&gone, owned.get());
        owned.reset();
    };
    ASSERT_TRUE(owned->startReader(pair.takeDevice()));
    pair.closeWriter();

    ASSERT_TRUE(recorder.waitForGone());

    // The hook ran before waitForGone returned and left the pointer null.
    EXPECT_EQ(owned, nullptr);
}

// The engine may stop a device that another thread has put in its table but
// not started yet; the start that comes after must not bring it back.
TEST_F(ControllerDeviceReaderTest, StoppedDeviceStartsNoReaderAndClosesTheHandle) {
    device.stop();
    EXPECT_FALSE(device.startReader(pair.takeDevice()));
    // The write fails because the refused handle was closed, so the far end is gone.
    EXPECT_FALSE(send({0, 0, 0x0001}));
}

TEST_F(ControllerDeviceReaderTest, StartNeedsADeviceAndOnlyOneReader) {
    // A null device is refused.
    EXPECT_FALSE(device.startReader(nullptr));
    ASSERT_TRUE(device.startReader(pair.takeDevice()));
    SocketPairHidDevice second(true);
    // A second reader is refused while the first still runs.
    EXPECT_FALSE(device.startReader(second.takeDevice()));
}

}  // namespace
