#pragma once

// Whole sends and patient reads on a blocking socket, for the programs that speak the
// agent link's bytes by hand: the tests of its two ends and the benchmarks that drive the
// agent program.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>

// A patience for receiveRaw without a bound.
inline constexpr int kRawNoPatienceBound = -1;

// Sends every byte; false when the connection fails first.
inline bool sendRaw(int socket, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t sent = ::send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        done += static_cast<size_t>(sent);
    }
    return true;
}

// Receives into `into` until count bytes have come, the peer has closed, or nothing has
// come for patienceMs milliseconds; returns how many bytes came.
inline size_t receiveRaw(int socket, uint8_t* into, size_t count, int patienceMs) {
    size_t done = 0;
    while (done < count) {
        pollfd fd{socket, POLLIN, 0};
        if (::poll(&fd, 1, patienceMs) != 1) {
            break;
        }
        const ssize_t got = ::recv(socket, into + done, count - done, 0);
        if (got <= 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    return done;
}
