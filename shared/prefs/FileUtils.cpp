/*
 * File helpers: existence and stat stamps, copy and remove that log failures as warnings, time
 * parsing, URL and MD5-text checks, MD5 digests of memory or files through OpenSSL's EVP
 * interface, and POSIX reads and writes that retry when interrupted. The functions share no state
 * except the compiled URL pattern. Failures come back as empty strings, false, 0 or -1; the
 * std::filesystem calls use their error_code forms, so they report errors instead of throwing.
 */
#include "shared/prefs/FileUtils.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <system_error>

#include "shared/prefs/LogManager.h"

namespace {

// std::regex matches recursively, one stack frame per character; longer texts
// would overflow the stack (and no URL the system handles comes near this).
constexpr std::size_t kMaxUrlLength = 2048;
// Files are hashed in 16 KiB reads into a stack buffer; 32 is the hex length of a 16-byte MD5
// digest.
constexpr std::size_t kMd5ChunkSize = 16384;
constexpr std::size_t kMd5HexLength = 32;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Each byte becomes two uppercase hex digits, high nibble first: 0x3A gives "3A".
std::string upperHex(const unsigned char* bytes, unsigned int count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(count * 2);
    for (unsigned int i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

// Feeds the whole stream into the digest; false on a read error, so that a
// file cut short never yields the digest of what happened to be read.
bool digestStream(std::istream& in, EVP_MD_CTX* context, const std::function<bool()>& stop) {
    std::array<char, kMd5ChunkSize> buffer{};
    // A short last read sets eof and fail together, which ends the loop, but its gcount bytes are
    // still hashed first.
    while (in) {
        // stop is checked before each chunk, so a cancel takes effect within one read and returns
        // false, like a read error.
        if (stop && stop()) {
            return false;
        }
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && EVP_DigestUpdate(context, buffer.data(), got) != 1) {
            return false;
        }
    }
    return in.eof() && !in.bad();
}

}  // namespace

bool fileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    // A permission error gives false instead of an exception, and a symlink to a regular file
    // counts as a file.
    return std::filesystem::is_regular_file(path, error);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Folds the modification time into one nanosecond count: 2 s and 5 ns give 2000000005.
    constexpr int64_t kNsPerSecond = 1000000000;
    return FileStamp{
        static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
        static_cast<int64_t>(status.st_size),
        static_cast<int64_t>(status.st_mtim.tv_sec) * kNsPerSecond + status.st_mtim.tv_nsec};
}

void copyFileIfMissing(const std::string& source, const std::string& target) {
    // Never overwrites the target; a missing source is skipped quietly, and only a failed copy is
    // logged.
    if (fileExists(target) || !fileExists(source)) {
        return;
    }
    std::error_code error;
    std::filesystem::copy_file(source, target, error);
    if (error) {
        LogManager::instance().log('W', "Cannot copy %s to %s: %s", source.c_str(), target.c_str(),
                                   error.message().c_str());
    }
}

void removeIfExists(const std::string& path) {
    // A folder at the path is left alone, because fileExists accepts only regular files.
    if (!fileExists(path)) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        LogManager::instance().log('W', "Cannot remove %s: %s", path.c_str(),
                                   error.message().c_str());
    }
}

int32_t parseTime(const std::string& text, const std::string& format) {
    if (text.empty()) {
        return 0;
    }
    std::tm fields{};
    std::istringstream in(text);
    in >> std::get_time(&fields, format.c_str());
    // Text that does not match the format gives 0, the same as empty text.
    if (in.fail()) {
        return 0;
    }
    // mktime reads the fields as local time; its own failure value of -1 fits in 32 bits and is
    // returned as it is.
    const std::time_t seconds = std::mktime(&fields);
    if (seconds < std::numeric_limits<int32_t>::min() ||
        seconds > std::numeric_limits<int32_t>::max()) {
        return -1;
    }
    return static_cast<int32_t>(seconds);
}

bool isValidUrl(const std::string& text) {
    // The length cap is checked before the pattern ever runs.
    if (text.empty() || text.size() > kMaxUrlLength) {
        return false;
    }
    // Compiled once, on the first call.
    static const std::regex pattern(
        R"(^((http[s]?|ftp):\/)?\/?([^:\/\s]+)(\:[0-9]{0,5})?((\/\w+)*\/)([\w\-\.]+[^#?\s]+)(.*)?(#[\w\-]+)?$)");
    return std::regex_match(text, pattern);
}

bool isMd5Hex(const std::string& text) {
    // Spelled out rather than std::isxdigit, which follows the locale.
    return text.size() == kMd5HexLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A one-shot digest; the result is either empty or the digest in uppercase hex, which isMd5Hex
    // accepts in either case.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        return {};
    }
    return upperHex(digest.data(), length);
}

std::string fileMd5Hex(const std::string& path) {
    return fileMd5Hex(path, {});
}

std::string fileMd5Hex(const std::string& path, const std::function<bool()>& stop) {
    // Also keeps directories and pipes out: they would yield the digest of
    // nothing or block.
    if (!fileExists(path)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    // The deleter frees the context on every return below.
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!in.is_open() || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        !digestStream(in, context.get(), stop)) {
        return {};
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        return {};
    }
    return upperHex(digest.data(), length);
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        // A call interrupted by a signal is retried; a zero-byte write counts as failure, so the
        // loop cannot spin.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Stream reads would report a folder or an I/O error as an empty file.
bool readWholeFile(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    // One allocation for a regular file, instead of a copy at each doubling.
    struct stat status {};
    if (::fstat(::fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        text.reserve(text.size() + static_cast<std::size_t>(status.st_size));
    }
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Appends to whatever text already holds instead of replacing it.
        text.append(buffer, n);
    }
    // Once fread returns 0, ferror tells a read error apart from end of file.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

bool readSmallRegularFile(const std::string& path, std::size_t maxSize, std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    // Rejects empty files and files larger than maxSize before reading: a file of exactly maxSize
    // is read, but one of maxSize + 1 is not.
    const bool small = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                       status.st_size >= 1 && static_cast<std::size_t>(status.st_size) <= maxSize;
    bool ok = small;
    if (small) {
        // The buffer is sized to maxSize and then cut down to what was read, so a file that grew
        // after fstat is read only up to maxSize.
        bytes.resize(maxSize);
        std::size_t got = 0;
        while (got < maxSize) {
            const ssize_t n = ::read(fd, bytes.data() + got, maxSize - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                // n == 0 is end of file and keeps what was read; a read error empties bytes.
                ok = n == 0;
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(ok ? got : 0);
        // A file that shrank to nothing after fstat still fails.
        ok = ok && got > 0;
    }
    ::close(fd);
    return ok;
}
