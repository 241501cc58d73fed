#pragma once

#include <cstddef>
#include <string_view>

namespace fuse::cli {

// Unbuffered reads and writes on file descriptors (POSIX read and write, or the C runtime's
// _read and _write on Windows), so that a read returns what the input holds now, without
// waiting to fill a block.

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// Reads at most `size` bytes: the count read, 0 at the end of the input, or -1 with errno set.
std::ptrdiff_t ReadSome(int fd, char* data, std::size_t size);

// Writes all of `data`: 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view data);

// Closes the descriptor: 0, or the errno of the failure (a write that fails late, on close,
// as on some network file systems).
int Close(int fd);

}  // namespace fuse::cli
