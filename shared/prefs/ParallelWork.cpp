/*
 * Sizes a shared-out job and runs it on the calling thread plus jthread helpers, which join when
 * they are destroyed.
 */
#include "shared/prefs/ParallelWork.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "shared/prefs/LogManager.h"

std::size_t ParallelWork::threadsFor(std::size_t items, std::size_t perThread) {
    const std::size_t cores = std::thread::hardware_concurrency();
    // Example: 16 cores and 20 items at 8 per thread give min(8, 15, 3) = 3. A
    // hardware_concurrency of 0 or 1 allows one thread.
    return std::min({kMaxThreads, cores > 1 ? cores - 1 : 1, items / perThread + 1});
}

void ParallelWork::run(std::size_t threads, const std::function<void()>& work) {
    std::vector<std::jthread> helpers(threads > 1 ? threads - 1 : 0);
    for (std::jthread& helper : helpers) {
        try {
            helper = std::jthread(work);
        } catch (const std::system_error& error) {
            LogManager::instance().log('W', "Reading preferences on fewer threads: %s",
                                       error.what());
            break;
        }
    }
    // The calling thread works as well, so the job gets done when no helper is started.
    work();
    // The last items are done once the helpers have ended.
    helpers.clear();
}
