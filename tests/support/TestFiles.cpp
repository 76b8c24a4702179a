/*
 * Reads and writes whole files in binary mode; a file that cannot be opened reads as empty, and a
 * failed write or close returns false.
 */
#include "tests/support/TestFiles.h"

#include <fstream>
#include <iterator>

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeFileBytes(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    return static_cast<bool>(out);
}
