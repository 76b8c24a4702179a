#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>

#include "agent/IPCSendQueue.h"
#include "shared/ipc/IPCFrameAssembler.h"
#include "shared/ipc/IPCMessage.h"
#include "shared/ipc/IPCWakeEvent.h"

// The agent's end of the agent link: owns the socket file, accepts up to
// kMaxClients configuration-program clients, cuts what each sends into frames
// and hands every frame, with its sender, to onMessage(). An answer goes to the
// client that asked (sendTo()), news to all clients at once (broadcast()), so
// that what one client asks for costs the others nothing.
//
// While a client has output that its socket has not taken, nothing more is
// read from it: a client that sends requests and does not read their answers
// is held back by its own socket, not served without end.
//
// The client lock comes first in the agent's lock order (written down in
// WhirlenEngine.h), so nobody calls broadcast() while holding a lock after it.
// It is held only for list upkeep, reads and non-blocking sends; onMessage()
// runs with no lock of this class held, so a handler may broadcast (or stop
// the server) from the server thread.
class IPCServer {
public:
    static constexpr size_t kMaxClients = 16;
    // Names one connection for as long as the server runs; never reused, so
    // an answer cannot reach a later client on the same descriptor.
    using ClientId = uint64_t;

    IPCServer();
    // Subclasses call stop() in their own destructor: the thread calls into them.
    virtual ~IPCServer();
    IPCServer(const IPCServer&) = delete;
    IPCServer& operator=(const IPCServer&) = delete;

    // One whole frame (header checked: known type, length within the limit)
    // from the client `sender`, on the server thread.
    virtual void onMessage(ClientId sender, const uint8_t* bytes, size_t length);

    // Stops a running server, then listens afresh (a stale socket file is
    // replaced) and starts the server thread; false, logged, when it cannot.
    bool start();
    // Ends the thread and closes every socket; the socket file stays.
    void stop();

    // Sends to every client without waiting for any of them: what a client's
    // socket does not take now is queued, and a client whose queue overflows
    // is dropped.
    void broadcast(const IPCMessage& message);
    // Sends to one client as broadcast() does to all; nothing when that
    // client has gone.
    void sendTo(ClientId client, const IPCMessage& message);

    size_t clientCount() const;

    // Set before start(); the loop also wakes at once for stop and broadcast.
    void setPollTimeout(std::chrono::milliseconds timeout) { pollTimeout_ = timeout; }

private:
    struct Client {
        ClientId id = 0;
        int socket = -1;
        IPCFrameAssembler assembler;
        // What the socket has not taken yet.
        IPCSendQueue pending;
        // Closed and erased by the server thread only, so that the descriptor
        // stays valid for the poll set it is in.
        bool dropped = false;
    };

    bool startListening();
    void serverLoop();
    void buildPollSet(std::vector<pollfd>& fds);
    struct ReceivedFrame {
        ClientId sender;
        IPCFrame frame;
    };

    void serviceClients(const std::vector<pollfd>& fds, std::vector<ReceivedFrame>& frames);
    // Reads what the client sent; marks it dropped when it has gone.
    static void receiveFrom(Client& client, std::vector<ReceivedFrame>& frames);
    void acceptClients();
    void addClient(int socket);
    void pruneDropped();
    // True when the server thread must look at the client (queued or dropped).
    static bool sendOrQueue(Client& client, std::vector<uint8_t> bytes);
    static void flushPending(Client& client);
    // Sends the frame to every client that `chosen` picks.
    template <typename Choice>
    void sendFrame(const IPCMessage& message, Choice chosen);
    void closeAll();

    std::atomic<bool> running_{false};
    std::thread thread_;
    // Cuts the poll short for stop() and for broadcasts that leave work.
    IPCWakeEvent wake_;
    std::chrono::milliseconds pollTimeout_{2000};
    // The client lock: guards everything below.
    mutable std::mutex clientLock_;
    int listenSocket_ = -1;
    std::vector<Client> clients_;
    ClientId lastClientId_ = 0;
};
