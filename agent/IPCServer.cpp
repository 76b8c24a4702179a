/*
 * Runs the agent's socket server on its own thread. start() binds and listens. serverLoop() then
 * polls the wake event, the listening socket and each client, reads frames, and hands them to
 * onMessage() once the client lock is released. Other threads send through sendFrame(): it writes
 * what each socket takes now, queues the rest, and signals the wake event so the loop polls for
 * POLLOUT. Any thread may mark a client dropped, but pruneDropped() on the server thread closes
 * and erases it, which keeps poll indices aligned with clients_.
 */
#include "agent/IPCServer.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shared/ipc/IPCSocketIo.h"
#include "shared/ipc/IPCSocketPath.h"
#include "shared/prefs/LogManager.h"

namespace {

// Room for two frames of the largest size a client is expected to take.
constexpr size_t kMaxPendingBytes = 2 * (IPCMessage::kHeaderSize + IPCMessage::kMaxPayloadLength);
// Poll set layout: the wake event, the listening socket, then the clients.
constexpr size_t kWakeIndex = 0;
constexpr size_t kListenIndex = 1;
constexpr size_t kFirstClientIndex = 2;

}  // namespace

IPCServer::IPCServer() = default;

IPCServer::~IPCServer() {
    stop();
}

void IPCServer::onMessage(ClientId /*sender*/, const uint8_t* /*bytes*/, size_t /*length*/) {}

bool IPCServer::start() {
    // Calling stop() from a handler does not join the current thread, and assigning a new
    // std::thread over a joinable one calls std::terminate, so a restart from the server thread is
    // refused.
    if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
        LogManager::instance().log('E', "IPC server cannot restart itself from its own thread\n");
        return false;
    }
    stop();
    if (!startListening()) {
        return false;
    }
    // Clears the signal the preceding stop() left, so the new loop does not wake at once for
    // nothing.
    wake_.drain();
    running_ = true;
    try {
        thread_ = std::thread(&IPCServer::serverLoop, this);
    } catch (const std::system_error& error) {
        running_ = false;
        LogManager::instance().log('E', "Unable to start IPC server thread: %s\n", error.what());
        closeAll();
        return false;
    }
    return true;
}

void IPCServer::stop() {
    // running_ is cleared before the signal, so the woken loop sees it at its while check and
    // leaves.
    running_ = false;
    wake_.signal();
    // From its own thread (a handler) the loop ends after the current pass.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
    closeAll();
}

bool IPCServer::startListening() {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        LogManager::instance().log('E', "Unable to create socket descriptor for IPC server");
        return false;
    }
    sockaddr_un address{};
    socklen_t length = 0;
    if (!ipcSocketAddress(address, length)) {
        ::close(socket);
        return false;
    }
    // A file left by an agent that crashed would make bind fail.
    ::unlink(address.sun_path);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        LogManager::instance().log('E', "Unable to bind socket for IPC server %d", errno);
        ::close(socket);
        return false;
    }
    // Owner only, and before listen so that nobody connects in between.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0) {
        LogManager::instance().log('E', "Unable to restrict IPC socket file %d", errno);
        ::close(socket);
        return false;
    }
    if (::listen(socket, static_cast<int>(kMaxClients)) != 0) {
        LogManager::instance().log('E', "Unable to listen on socket for IPC server");
        ::close(socket);
        return false;
    }
    // listenSocket_ is guarded by the client lock like the client list.
    std::lock_guard lock(clientLock_);
    listenSocket_ = socket;
    return true;
}

void IPCServer::serverLoop() {
    std::vector<pollfd> fds;
    std::vector<ReceivedFrame> frames;
    while (running_) {
        buildPollSet(fds);
        const int ready = ::poll(fds.data(), fds.size(), IPCWakeEvent::pollTimeout(pollTimeout_));
        // A signal cut the wait short: the set is rebuilt and the poll is tried again.
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            LogManager::instance().log('E', "Internal processing error IPCServer - error: %d",
                                       errno);
            running_ = false;
            break;
        }
        if (fds[kWakeIndex].revents != 0) {
            // Without draining, the wake descriptor would stay ready and each poll would return at
            // once.
            wake_.drain();
        }
        serviceClients(fds, frames);
        // The frames were collected under the lock and are delivered after serviceClients()
        // released it, so a handler can call sendTo() or broadcast() without locking against
        // itself.
        for (const ReceivedFrame& received : frames) {
            onMessage(received.sender, received.frame.data(), received.frame.size());
        }
        frames.clear();
    }
    // Runs on the error exit as well as after stop.
    closeAll();
}

void IPCServer::buildPollSet(std::vector<pollfd>& fds) {
    std::lock_guard lock(clientLock_);
    // Slots 0 and 1 are fixed, and client i sits at slot i + 2.
    fds.assign(kFirstClientIndex, pollfd{});
    fds[kWakeIndex] = {wake_.fd(), POLLIN, 0};
    fds[kListenIndex] = {listenSocket_, POLLIN, 0};
    for (const Client& client : clients_) {
        // A hang-up is reported whatever is asked for, so a client held back still
        // has its going noticed.
        const short events = client.pending.empty() ? POLLIN : POLLOUT;
        fds.push_back({client.socket, events, 0});
    }
}

// Only this thread adds or erases clients, so the poll set built before the
// wait still lines up with the list; broadcasts in between only mark clients.
void IPCServer::serviceClients(const std::vector<pollfd>& fds, std::vector<ReceivedFrame>& frames) {
    std::lock_guard lock(clientLock_);
    for (size_t i = 0; i + kFirstClientIndex < fds.size(); ++i) {
        Client& client = clients_[i];
        const short events = fds[i + kFirstClientIndex].revents;
        // A client that a broadcast dropped may still have sent frames before
        // it went (a request, then close): they are read before it is closed.
        if (client.dropped || (events & (POLLIN | POLLHUP | POLLERR)) != 0) {
            receiveFrom(client, frames);
        }
        // Skipped once dropped, including by receiveFrom() just above, so nothing more is written
        // to a failed socket.
        if (!client.dropped && (events & POLLOUT) != 0) {
            flushPending(client);
        }
    }
    // Pruning first frees the places of clients that have just gone.
    pruneDropped();
    if ((fds[kListenIndex].revents & POLLIN) != 0) {
        acceptClients();
    }
}

void IPCServer::receiveFrom(Client& client, std::vector<ReceivedFrame>& frames) {
    std::vector<IPCFrame> received;
    // Frames received before the failure are still handed on.
    if (!ipcReceiveFrames(client.socket, client.assembler, received)) {
        client.dropped = true;
    }
    for (IPCFrame& frame : received) {
        frames.push_back({client.id, std::move(frame)});
    }
}

void IPCServer::acceptClients() {
    while (true) {
        // The listening socket is non-blocking, and one readiness report may cover several
        // connections, so accepting goes on until EAGAIN.
        const int socket = ::accept4(listenSocket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) {
            addClient(socket);
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            LogManager::instance().log('E', "Error accepting IPC client: %d\n", errno);
        }
        return;
    }
}

void IPCServer::addClient(int socket) {
    // An extra connection is accepted and closed at once rather than left queued, where it would
    // keep the listening socket ready at every poll.
    if (clients_.size() >= kMaxClients) {
        LogManager::instance().log('W', "Refused IPC client: %zu clients are connected\n",
                                   clients_.size());
        ::close(socket);
        return;
    }
    // Ids start at 1 and only grow.
    clients_.push_back(Client{++lastClientId_, socket, {}, {}, false});
}

void IPCServer::pruneDropped() {
    // remove_if calls the predicate once per client, so each dropped socket is closed once before
    // its entry is erased.
    const auto dropped = std::remove_if(clients_.begin(), clients_.end(), [](Client& client) {
        if (client.dropped) {
            ::close(client.socket);
        }
        return client.dropped;
    });
    clients_.erase(dropped, clients_.end());
}

template <typename Choice>
void IPCServer::sendFrame(const IPCMessage& message, Choice chosen) {
    // An invalid message, or one that serializes to nothing, is sent to no client.
    if (!message.isValid()) {
        return;
    }
    const std::vector<uint8_t> bytes = message.serialize();
    if (bytes.empty()) {
        return;
    }
    // The loop only needs waking when it has work: queued output to poll for POLLOUT, or a dropped
    // client to prune. The signal is sent after the lock is released.
    bool serverMustLook = false;
    {
        std::lock_guard lock(clientLock_);
        for (Client& client : clients_) {
            if (!client.dropped && chosen(client) && sendOrQueue(client, bytes)) {
                serverMustLook = true;
            }
        }
    }
    if (serverMustLook) {
        wake_.signal();
    }
}

void IPCServer::broadcast(const IPCMessage& message) {
    sendFrame(message, [](const Client&) { return true; });
}

void IPCServer::sendTo(ClientId client, const IPCMessage& message) {
    sendFrame(message, [client](const Client& candidate) { return candidate.id == client; });
}

bool IPCServer::sendOrQueue(Client& client, std::vector<uint8_t> bytes) {
    // Queued first and flushed after, so a new frame never overtakes frames already waiting.
    client.pending.push(std::move(bytes));
    flushPending(client);
    // Checked after the flush: with room for two frames of the largest size, a client whose socket
    // still leaves more than that unsent is dropped.
    if (!client.dropped && client.pending.size() > kMaxPendingBytes) {
        LogManager::instance().log('W', "Dropped IPC client %d that does not read\n",
                                   client.socket);
        client.dropped = true;
    }
    return client.dropped || !client.pending.empty();
}

void IPCServer::flushPending(Client& client) {
    if (!client.pending.flush(client.socket)) {
        client.dropped = true;
    }
}

size_t IPCServer::clientCount() const {
    std::lock_guard lock(clientLock_);
    // Clients marked dropped but not yet pruned are not counted.
    return static_cast<size_t>(std::count_if(clients_.begin(), clients_.end(),
                                             [](const Client& client) { return !client.dropped; }));
}

void IPCServer::closeAll() {
    std::lock_guard lock(clientLock_);
    for (Client& client : clients_) {
        ::close(client.socket);
    }
    clients_.clear();
    // closeAll() can run twice, at the end of the loop and again in stop(). The second run finds
    // clients_ empty and listenSocket_ at -1, and does nothing.
    if (listenSocket_ >= 0) {
        ::close(listenSocket_);
        listenSocket_ = -1;
    }
}
