#pragma once

#include <map>
#include <optional>
#include <string>

// Sets or unsets environment variables for one test and puts every variable it
// touched back as it was when the object goes away.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const std::string& name, const std::string& value);
    void unset(const std::string& name);
    // Sets the variable to `value`, or unsets it when there is none.
    void setOrUnset(const std::string& name, const std::optional<std::string>& value);

    // How every ScopedEnvironment of the program writes. A program with a thread of a library
    // that reads the environment under a lock of its own (Qt Test's watchdog) writes through
    // that library, so that no read walks the variables while a write moves them.
    struct Writer {
        void (*set)(const char* name, const char* value);
        void (*unset)(const char* name);
    };
    static void useWriter(Writer writer);

private:
    void remember(const std::string& name);

    std::map<std::string, std::optional<std::string>> saved_;
};
