/*
 * Checks how the agent's outgoing queue merges device-list frames and reports a dead peer. The
 * queue flushes into one end of a Unix socket pair, and frames read from the other end are
 * reassembled. A queued device list that has not started to go out is dropped when a newer list is
 * pushed, and the newer list goes to the back. A list already partly written is finished first.
 * Queued prefs updates all go out.
 */
#include "agent/IPCSendQueue.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shared/ipc/IPCFrameAssembler.h"
#include "shared/ipc/IPCPrefsUpdateMessage.h"
#include "shared/ipc/IPCResponseConnectedDevices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each device gets its own hidraw path and uuid, so lists of different lengths serialize to
// different bytes and a replaced list can be told from the list that replaced it.
Bytes deviceList(size_t devices) {
    IPCResponseConnectedDevices list;
    for (size_t i = 0; i < devices; ++i) {
        const std::string path = "/dev/hidraw" + std::to_string(i);
        list.addDevice({1, 1, true, "48" + std::to_string(i), path, path});
    }
    return list.serialize();
}

Bytes prefsUpdate() {
    IPCPrefsUpdateMessage update;
    update.setText("{}");
    return update.serialize();
}

class IPCSendQueueTest : public testing::Test {
protected:
    // A stream pair: the queue flushes into ends[0] and drain reads ends[1].
    void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    void TearDown() override {
        ::close(ends[0]);
        ::close(ends[1]);
    }

    // Flushes the queue into one end and reads the other until everything is through.
    std::vector<IPCFrame> drain() {
        IPCFrameAssembler assembler;
        std::vector<IPCFrame> frames;
        uint8_t chunk[4096];
        // A flush may write only what the socket buffer takes. Emptiness is sampled before
        // reading, so the bytes of the last flush are still collected in the same pass.
        for (bool sentAll = false; !sentAll;) {
            EXPECT_TRUE(queue.flush(ends[0]));
            sentAll = queue.empty();
            for (ssize_t got; (got = ::recv(ends[1], chunk, sizeof(chunk), MSG_DONTWAIT)) > 0;) {
                for (IPCFrame& frame : assembler.feed(chunk, static_cast<size_t>(got))) {
                    frames.push_back(std::move(frame));
                }
            }
        }
        return frames;
    }

    int ends[2] = {-1, -1};
    IPCSendQueue queue;
};

TEST_F(IPCSendQueueTest, ALaterDeviceListTakesThePlaceOfOneThatWaitsUnsent) {
    queue.push(deviceList(1));
    queue.push(prefsUpdate());
    queue.push(prefsUpdate());
    queue.push(deviceList(2));
    // Size counts queued bytes. The one-device list is gone, so two prefs frames and the
    // two-device list remain, and that list now sits behind the prefs updates.
    EXPECT_EQ(queue.size(), 2 * prefsUpdate().size() + deviceList(2).size());

    const std::vector<IPCFrame> frames = drain();
    EXPECT_EQ(frames, (std::vector<IPCFrame>{prefsUpdate(), prefsUpdate(), deviceList(2)}));
}

TEST_F(IPCSendQueueTest, AListThatHasBegunToGoOutGoesOutWhole) {
    // Larger than the socket takes at once.
    const Bytes large = deviceList(8000);
    queue.push(large);
    ASSERT_TRUE(queue.flush(ends[0]));
    ASSERT_FALSE(queue.empty());
    // Part of the large list has gone out, so the rest must still follow. deviceList(1) then waits
    // unsent and is replaced by deviceList(2).
    ASSERT_LT(queue.size(), large.size());
    queue.push(deviceList(1));
    queue.push(deviceList(2));

    EXPECT_EQ(drain(), (std::vector<IPCFrame>{large, deviceList(2)}));
}

TEST_F(IPCSendQueueTest, AClosedPeerFailsTheFlush) {
    ::close(ends[1]);
    ends[1] = -1;
    queue.push(prefsUpdate());
    EXPECT_FALSE(queue.flush(ends[0]));
}

}  // namespace
