/*
 * Keeps the frames still owed to one client in order and writes them without blocking, tracking
 * how much of the front frame has gone out. push() swaps an unsent device list for the newer one.
 * flush() writes from frontSent_ onward and pops only whole frames, so bytes_ always falls by
 * exactly what the socket took.
 */
#include "agent/IPCSendQueue.h"

#include <algorithm>
#include <iterator>

#include <sys/socket.h>

#include "shared/ipc/IPCMessage.h"
#include "shared/ipc/IPCSocketIo.h"

namespace {

bool isDeviceList(const std::vector<uint8_t>& frame) {
    IPCMessage header(0u);
    return header.deserialize(frame.data(), frame.size()) &&
           header.type() == static_cast<uint32_t>(IPCMessageType::ConnectedDevices);
}

}  // namespace

void IPCSendQueue::push(std::vector<uint8_t> frame) {
    if (isDeviceList(frame)) {
        // A front frame already partly written is skipped, so a frame that is halfway out is never
        // erased.
        const auto firstUnsent = frames_.begin() + (frontSent_ > 0 ? 1 : 0);
        const auto older = std::find_if(firstUnsent, frames_.end(), isDeviceList);
        if (older != frames_.end()) {
            bytes_ -= older->size();
            frames_.erase(older);
        }
    }
    bytes_ += frame.size();
    frames_.push_back(std::move(frame));
}

bool IPCSendQueue::flush(int socket) {
    while (!frames_.empty()) {
        const std::vector<uint8_t>& front = frames_.front();
        const ssize_t sent =
            ipcSend(socket, front.data() + frontSent_, front.size() - frontSent_, MSG_DONTWAIT);
        if (sent < 0) {
            return false;
        }
        frontSent_ += static_cast<size_t>(sent);
        bytes_ -= static_cast<size_t>(sent);
        // A short write leaves the rest for the next flush: 10 of 30 bytes taken sets frontSent_
        // to 10 and stops.
        if (frontSent_ < front.size()) {
            return true;
        }
        frames_.pop_front();
        frontSent_ = 0;
    }
    return true;
}
