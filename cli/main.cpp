// fuse-wire: the fuse wire calculation for scripts and batch work. It prints the same text
// as the calculator window shows, character for character.

#include <cstdio>
#include <span>
#include <variant>

#include "calculator_state.h"
#include "command_line.h"
#include "general_number_text.h"
#include "line_filter.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kExitErrorLines = 1;
constexpr int kExitUsage = 2;

int Run(const fuse::cli::Options& options) {
    fuse::MaterialConstant = options.material.k;
    fuse::DecimalSeparator = options.separator;
    fuse::cli::LineFilter filter(stdout);
    if (options.currents.empty()) {
        filter.ProcessLines(stdin);
    } else {
        for (std::string_view current : options.currents) filter.Process(current);
    }
    filter.Flush();
    if (filter.writeFailed() || std::fflush(stdout) != 0) {
        std::perror("fuse-wire: writing the output");
        return kExitErrorLines;
    }
    return filter.errorsWritten() ? kExitErrorLines : 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Lines are bytes: no "\r\n" translation, and UTF-8 arguments pass through as they are.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::span<const char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    const fuse::cli::Command command = fuse::cli::ParseCommandLine(args);
    if (const auto* error = std::get_if<fuse::cli::UsageError>(&command)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return kExitUsage;
    }
    if (std::holds_alternative<fuse::cli::ShowHelp>(command)) {
        std::fputs(fuse::cli::HelpText().c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<fuse::cli::ShowVersion>(command)) {
        std::puts("fuse-wire " FUSE_VERSION);
        return 0;
    }
    return Run(std::get<fuse::cli::Options>(command));
}
