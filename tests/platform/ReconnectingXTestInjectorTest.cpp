// Input through a display whose X server goes away and comes back on the same display, as a
// desktop's server that crashes or restarts at a new login.

#include "platform/ReconnectingXTestInjector.h"

#include <chrono>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/XClient.h"
#include "tests/support/XvfbServer.h"

// Last: Xlib's macros (None, Bool...) would break the test framework's headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;

const InputEvent kKey[] = {InputEvent::keyDown(0x41), InputEvent::keyUp(0x41)};

class ReconnectingXTestInjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb is needed for these tests";
        // A period longer than any test: a try that the limit allows is the only one.
        injector_ = ReconnectingXTestInjector::open(server_.display().c_str(), 1h);
        ASSERT_NE(injector_, nullptr);
    }

    // Restarts the server, sending `whileGone` batches meanwhile, each of them refused; then
    // a client of the new server has the focus.
    void restartSending(int whileGone) {
        ASSERT_TRUE(server_.restart([&] {
            for (int batch = 0; batch < whileGone; ++batch) {
                EXPECT_FALSE(injector_->send(kKey));
            }
        }));
        client_.emplace(server_.display());
        ASSERT_TRUE(client_->ready());
    }

    XvfbServer server_{XvfbServer::ApartFromOthers{}};
    std::optional<XClient> client_;
    std::unique_ptr<ReconnectingXTestInjector> injector_;
};

// The batch that finds the server gone tries the display at once and fails; that try does not
// hold back the next batch, which finds the new server.
TEST_F(ReconnectingXTestInjectorTest, TheFirstBatchAfterTheServerIsBackReachesIt) {
    ASSERT_NO_FATAL_FAILURE(restartSending(1));

    EXPECT_TRUE(injector_->send(kKey));
    EXPECT_EQ(client_->take(2),
              (std::vector<SeenInput>{{KeyPress, XK_a, 0}, {KeyRelease, XK_a, 0}}));
}

// While the server stays gone, batches try the display once per period and no more.
TEST_F(ReconnectingXTestInjectorTest, BatchesWhileTheServerIsGoneTryItOncePerPeriod) {
    ASSERT_NO_FATAL_FAILURE(restartSending(2));

    EXPECT_FALSE(injector_->send(kKey));
}

}  // namespace
