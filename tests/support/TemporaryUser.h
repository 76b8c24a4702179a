#pragma once

#include <sys/types.h>

#include <string>

// A user of the system, with a group of its own and no home folder, made for one test with
// useradd and removed with userdel when the object goes away, whatever the test did. Only
// root can make one.
class TemporaryUser {
public:
    TemporaryUser();
    ~TemporaryUser();
    TemporaryUser(const TemporaryUser&) = delete;
    TemporaryUser& operator=(const TemporaryUser&) = delete;

    // False when useradd failed; then there is nothing to remove.
    bool made() const { return made_; }
    const std::string& name() const { return name_; }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }

private:
    std::string name_;
    bool made_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};
