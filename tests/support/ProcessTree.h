#pragma once

#include <sys/types.h>

#include <vector>

// Processes whose parent is `pid`, zombies included, as /proc lists them at the call.
std::vector<pid_t> childrenOf(pid_t pid);

// Whether the process is gone, or has ended and waits for its parent to collect it.
bool hasEnded(pid_t pid);
