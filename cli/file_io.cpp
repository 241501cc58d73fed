#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fuse::cli {
namespace {

// A count that every platform's read and write take (Windows counts in unsigned int).
constexpr std::size_t kMaxTransfer = 1 << 30;

std::ptrdiff_t ReadOnce(int fd, char* data, std::size_t size) {
#ifdef _WIN32
    return _read(fd, data, static_cast<unsigned>(size));
#else
    return read(fd, data, size);
#endif
}

std::ptrdiff_t WriteOnce(int fd, const char* data, std::size_t size) {
#ifdef _WIN32
    return _write(fd, data, static_cast<unsigned>(size));
#else
    return write(fd, data, size);
#endif
}

}  // namespace

std::ptrdiff_t ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const std::ptrdiff_t got = ReadOnce(fd, data, std::min(size, kMaxTransfer));
        if (got >= 0 || errno != EINTR) return got;
    }
}

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const std::ptrdiff_t put = WriteOnce(fd, data.data(), std::min(data.size(), kMaxTransfer));
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (put == 0) return EIO;  // no progress and no reason given
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

int Close(int fd) {
#ifdef _WIN32
    const int result = _close(fd);
#else
    const int result = close(fd);
#endif
    return result == 0 ? 0 : errno;
}

}  // namespace fuse::cli
