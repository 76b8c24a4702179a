/*
 * Saves each variable's value the first time a ScopedEnvironment touches it, changes it through a
 * single program-wide Writer, and writes the saved values back on destruction. The default Writer
 * calls setenv and unsetenv. useWriter replaces it for every instance, restores included.
 */
#include "tests/support/ScopedEnvironment.h"

#include <stdlib.h>

namespace {

// setenv's last argument 1 replaces a value already set.
ScopedEnvironment::Writer writer{
    [](const char* name, const char* value) { ::setenv(name, value, 1); },
    [](const char* name) { ::unsetenv(name); }};

}  // namespace

void ScopedEnvironment::useWriter(Writer newWriter) {
    writer = newWriter;
}

// Restores in the map's name order, and only the variables this object touched.
ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            writer.set(name.c_str(), value->c_str());
        } else {
            writer.unset(name.c_str());
        }
    }
}

void ScopedEnvironment::set(const std::string& name, const std::string& value) {
    remember(name);
    writer.set(name.c_str(), value.c_str());
}

void ScopedEnvironment::unset(const std::string& name) {
    remember(name);
    writer.unset(name.c_str());
}

void ScopedEnvironment::setOrUnset(const std::string& name,
                                   const std::optional<std::string>& value) {
    if (value) {
        set(name, *value);
    } else {
        unset(name);
    }
}

// Only the first touch is saved, so after several sets the destructor restores the value from
// before the first. The read goes to getenv directly, not through the Writer.
void ScopedEnvironment::remember(const std::string& name) {
    if (saved_.count(name) == 0) {
        const char* value = ::getenv(name.c_str());
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
}
