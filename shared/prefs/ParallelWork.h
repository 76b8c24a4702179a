#pragma once

#include <cstddef>
#include <functional>

// Runs work that shares itself out (each run takes the next item until none is left) on the
// calling thread and a few more at once: the lists of a large preference file are most of its
// load, and their entries can be checked and read apart.
class ParallelWork {
public:
    // The most threads that run such work, the calling one among them: more gain little on a
    // machine whose other cores are busy, and each holds an entry's document while it reads it.
    static constexpr std::size_t kMaxThreads = 8;

    // The threads for items of which each thread should have at least perThread: a few items
    // cost less on the calling thread alone than the start of threads. One core is left to
    // the rest of the program (a controller's reader answers presses during a reload).
    static std::size_t threadsFor(std::size_t items, std::size_t perThread);
    // Runs work on that many threads, the calling one among them, and returns once every run
    // has ended. A thread that cannot be started is logged, and the others do its share.
    static void run(std::size_t threads, const std::function<void()>& work);
};
