#pragma once

#include <string>

// A file that its reader gets only when the test hands it over, as from a very slow disk: a
// FIFO in the file's place, whose reader waits until the test writes it.
class HeldFile {
public:
    HeldFile(std::string path, std::string text);
    // A reader that still waited would never end.
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Whether the FIFO is in place.
    bool made() const { return made_; }
    // Hands the text to the reader once one waits; false when none came within a minute.
    bool release();

private:
    const std::string path_;
    const std::string text_;
    bool made_ = false;
    bool released_ = false;
};
