// fuse-wire: the fuse wire calculation for scripts and batch work. For currents it prints the
// same text as the calculator window shows, character for character; it also sizes in the other
// direction and prints tables.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "command_line.h"
#include "file_io.h"
#include "line_filter.h"
#include "table_writer.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "windows_console.h"
#endif

namespace {

using fuse::cli::kStandardInput;
using fuse::cli::kStandardOutput;

constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;

void Report(const char* what, int error) {
    std::fprintf(stderr, "fuse-wire: %s: %s\n", what, std::strerror(error));
}

// The status once everything is written: the output is closed as well, since some file
// systems report a failed write only then. A failed write is reported once, here.
int Finish(bool errors, int writeError, bool readFailed) {
    if (writeError == 0) {
        writeError = fuse::cli::Close(kStandardOutput);
        // Standard output may have been closed from the start; that matters only to a write.
        if (writeError == EBADF) writeError = 0;
    }
    if (writeError != 0) Report("writing the output", writeError);
    if (writeError != 0 || readFailed) return kExitInputOutput;
    return errors ? kExitErrors : 0;
}

int Write(std::string_view text) {
    return Finish(false, fuse::cli::WriteAll(kStandardOutput, text), false);
}

int Run(const fuse::cli::Options& options) {
    if (options.layout != fuse::cli::Layout::kLines) {
        const fuse::cli::Table table = fuse::cli::MakeTable(options);
        return Finish(table.errors, fuse::cli::WriteAll(kStandardOutput, table.text), false);
    }
    fuse::cli::LineFilter filter(kStandardOutput, options.direction, options.material.k,
                                 options.separator);
    int readError = 0;
    if (options.inputs.empty()) {
        readError = filter.ProcessLines(kStandardInput);
    } else {
        for (std::string_view input : options.inputs) {
            filter.Process(input);
            if (filter.writeError() != 0) break;
        }
    }
    // The answers to the lines read before a failed read are written before it is reported.
    filter.Flush();
    if (readError != 0) Report("reading standard input", readError);
    return Finish(filter.errorsWritten(), filter.writeError(), readError != 0);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Lines are bytes: no "\r\n" translation, and UTF-8 arguments pass through as they are.
    _setmode(kStandardInput, _O_BINARY);
    _setmode(kStandardOutput, _O_BINARY);
    const fuse::cli::Utf8ConsoleOutput utf8Console;
#endif
    const std::span<const char* const> args(argv + 1,
                                            static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    const fuse::cli::Command command = fuse::cli::ParseCommandLine(args);
    if (const auto* error = std::get_if<fuse::cli::UsageError>(&command)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return kExitUsage;
    }
    if (std::holds_alternative<fuse::cli::ShowHelp>(command)) {
        return Write(fuse::cli::HelpText());
    }
    if (std::holds_alternative<fuse::cli::ShowVersion>(command)) {
        return Write("fuse-wire " FUSE_VERSION "\n");
    }
    return Run(std::get<fuse::cli::Options>(command));
}
