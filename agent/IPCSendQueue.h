#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// What the agent has yet to send to one client, frame by frame. A device list
// takes the place of one that waits unsent: the client wants the list as it is
// now, not every list since it last read, so a client that reads slowly gets
// the latest one and the queue of a client that asks and never reads stays
// small.
class IPCSendQueue {
public:
    // Appends one whole frame.
    void push(std::vector<uint8_t> frame);
    // Sends as much as the socket takes now, without waiting. False when the
    // connection has failed.
    bool flush(int socket);

    bool empty() const { return frames_.empty(); }
    // Bytes still to send.
    size_t size() const { return bytes_; }

private:
    std::deque<std::vector<uint8_t>> frames_;
    // Of the front frame; a frame that has begun to go out is sent whole.
    size_t frontSent_ = 0;
    size_t bytes_ = 0;
};
