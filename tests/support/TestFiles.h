#pragma once

#include <string>

// Whole-file helpers for tests; bytes in and out unchanged.
std::string readFileBytes(const std::string& path);
// False when the file cannot be written whole.
bool writeFileBytes(const std::string& path, const std::string& contents);
