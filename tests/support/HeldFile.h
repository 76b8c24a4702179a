#pragma once

#include <string>

// A file that its reader gets only when the test hands it over, as from a very slow disk: a
// FIFO in the file's place, whose reader waits until the test writes it.
class HeldFile {
public:
    HeldFile(std::string path, std::string text);
    // Lets a reader that still waits have the text: it would never end otherwise.
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Whether the FIFO is in place.
    bool made() const { return made_; }
    // Hands the text to the reader once one waits; false when none came within a minute.
    bool release();

private:
    // A descriptor for writing once a reader has the FIFO open; -1 before.
    int openForAWaitingReader() const;
    // Writes the text to the reader through `waiting`, and closes it; false when it is -1.
    bool handOver(int waiting);

    const std::string path_;
    const std::string text_;
    bool made_ = false;
    bool released_ = false;
};
