// fuse-wire: the fuse wire calculation for scripts and batch work. For currents it prints the
// same text as the calculator window shows, character for character; it also sizes in the other
// direction and prints tables.

#include <cstdio>
#include <span>
#include <variant>

#include "command_line.h"
#include "general_number_text.h"
#include "line_filter.h"
#include "table_writer.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr int kExitErrors = 1;
constexpr int kExitUsage = 2;

int Finish(bool errors, bool writeFailed) {
    if (writeFailed || std::fflush(stdout) != 0) {
        std::perror("fuse-wire: writing the output");
        return kExitErrors;
    }
    return errors ? kExitErrors : 0;
}

int Run(const fuse::cli::Options& options) {
    fuse::DecimalSeparator = options.separator;
    if (options.layout != fuse::cli::Layout::kLines) {
        const fuse::cli::Table table = fuse::cli::MakeTable(options);
        const bool written =
            std::fwrite(table.text.data(), 1, table.text.size(), stdout) == table.text.size();
        return Finish(table.errors, !written);
    }
    fuse::cli::LineFilter filter(stdout, options.direction, options.material.k);
    if (options.inputs.empty()) {
        filter.ProcessLines(stdin);
    } else {
        for (std::string_view input : options.inputs) filter.Process(input);
    }
    filter.Flush();
    return Finish(filter.errorsWritten(), filter.writeFailed());
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Lines are bytes: no "\r\n" translation, and UTF-8 arguments pass through as they are.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::span<const char* const> args(argv + 1,
                                            static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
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
