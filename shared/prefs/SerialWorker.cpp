/*
 * Runs posted tasks in order on one thread that post starts whenever none is joinable. The run
 * loop pops each task and runs it with the mutex released, while busy_ marks it in progress. Each
 * change of the queue, busy_ or stopping_ is signalled on changed_, which wakes run, waitIdle and
 * stop.
 */
#include "shared/prefs/SerialWorker.h"

#include <utility>

SerialWorker::~SerialWorker() {
    stop();
}

void SerialWorker::post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // After stop the thread member has been moved out and is no longer joinable, so the next post
    // clears stopping_ and starts a fresh thread.
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

bool SerialWorker::idle() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty() && !busy_;
}

void SerialWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void SerialWorker::stop() {
    std::thread ending;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        ending = std::move(thread_);
    }
    if (ending.joinable()) {
        ending.join();
    }
}

void SerialWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
        // The queue is empty here only when stopping_ is set, so stop still lets every task posted
        // before it run.
        if (tasks_.empty()) {
            return;
        }
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Unlocked while the task runs, so post and idle do not block on it.
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
