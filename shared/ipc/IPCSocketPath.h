#pragma once

#include <string>

#include <sys/socket.h>
#include <sys/un.h>

// Where the agent listens and the configuration program connects:
// "pelwhirlenlisten" in the runtime folder (platform/RuntimeFolder.h), a folder
// of the user's own; empty when there is none. Read afresh on every call.
std::string ipcSocketPath();

// The socket address for ipcSocketPath(); false without a runtime folder. A
// path that does not fit the address record is refused with a log line rather
// than cut short, because a shortened path would name some other file.
bool ipcSocketAddress(sockaddr_un& address, socklen_t& length);
