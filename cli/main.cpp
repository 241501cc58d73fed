// fuse-wire: the fuse wire calculation for scripts and batch work. For currents it prints the
// same text as the calculator window shows, character for character; it also sizes in the other
// direction and prints tables. The tool itself is the library beside this file.

#include <cstddef>
#include <span>

#include "fuse_wire_tool.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "windows_console.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Lines are bytes: no "\r\n" translation, and UTF-8 arguments pass through as they are.
    _setmode(fuse::cli::kStandardInput, _O_BINARY);
    _setmode(fuse::cli::kStandardOutput, _O_BINARY);
    const fuse::cli::Utf8ConsoleOutput utf8Console;
#endif
    const std::span<const char* const> args(argv + 1,
                                            static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    return fuse::cli::RunFuseWire(args, {});
}
