#include "tests/support/HeldFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include "tests/support/TestFiles.h"
#include "tests/support/WaitUntil.h"

HeldFile::HeldFile(std::string path, std::string text)
    : path_(std::move(path)), text_(std::move(text)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
}

HeldFile::~HeldFile() {
    // A reader that waits now is let go; one that has ended or never came is not waited for.
    if (made_ && !released_) {
        handOver(openForAWaitingReader());
    }
}

bool HeldFile::release() {
    if (!made_ || released_) {
        return released_;
    }
    int waiting = -1;
    waitUntil(
        [&] {
            waiting = openForAWaitingReader();
            return waiting >= 0;
        },
        std::chrono::minutes(1));
    return handOver(waiting);
}

int HeldFile::openForAWaitingReader() const {
    // Opening for writing without waiting succeeds only once a reader has the FIFO open.
    return ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

bool HeldFile::handOver(int waiting) {
    if (waiting < 0) {
        return false;
    }
    released_ = true;
    // The reader sees the end once both ends for writing are closed.
    const bool written = writeFileBytes(path_, text_);
    ::close(waiting);
    return written;
}
