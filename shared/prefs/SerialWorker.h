#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that runs the tasks posted to it one at a time, in order. The thread
// starts with the first task, so an owner that posts none costs no thread; stopping runs
// what is posted and joins it.
class SerialWorker {
public:
    using Task = std::function<void()>;

    SerialWorker() = default;
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void post(Task task);
    // Whether no task is posted or running.
    bool idle() const;
    // Returns once no task is posted or running. Never from a task.
    void waitIdle();
    // Runs what is posted, then ends the thread; a later post starts one again.
    void stop();

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
