#include "fuse_wire_tool.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "command_line.h"
#include "line_filter.h"
#include "table_writer.h"

namespace fuse::cli {
namespace {

void Report(int err, const char* what, int error) {
    const std::string message =
        std::string("fuse-wire: ") + what + ": " + std::strerror(error) + "\n";
    WriteAll(err, message);  // nowhere left to report a failure of this one
}

// The status once everything is written: the output is closed as well, since some file
// systems report a failed write only then. A failed write is reported once, here.
int Finish(const ToolStreams& streams, bool errors, int writeError, bool readFailed) {
    if (writeError == 0) {
        writeError = Close(streams.out);
        // The output may have been closed from the start; that matters only to a write.
        if (writeError == EBADF) writeError = 0;
    }
    if (writeError != 0) Report(streams.err, "writing the output", writeError);
    if (writeError != 0 || readFailed) return kExitInputOutput;
    return errors ? kExitErrors : 0;
}

int Write(const ToolStreams& streams, std::string_view text) {
    return Finish(streams, false, WriteAll(streams.out, text), false);
}

int Run(const Options& options, const ToolStreams& streams) {
    if (options.layout != Layout::kLines) {
        const Table table = MakeTable(options);
        return Finish(streams, table.errors, WriteAll(streams.out, table.text), false);
    }
    LineFilter filter(streams.out, options.direction, options.material.k, options.separator,
                      options.gauges, options.wire);
    if (options.heat) filter.AnswerHeatBalance(*options.heat);
    int readError = 0;
    if (options.inputs.empty()) {
        readError = filter.ProcessLines(streams.in);
    } else {
        for (std::string_view input : options.inputs) {
            filter.Process(input);
            if (filter.writeError() != 0) break;
        }
    }
    // The answers to the lines read before a failed read are written before it is reported.
    filter.Flush();
    if (readError != 0) Report(streams.err, "reading standard input", readError);
    return Finish(streams, filter.errorsWritten(), filter.writeError(), readError != 0);
}

}  // namespace

int RunFuseWire(std::span<const char* const> args, const ToolStreams& streams) {
    const Command command = ParseCommandLine(args);
    if (const auto* error = std::get_if<UsageError>(&command)) {
        WriteAll(streams.err, error->message + "\n");
        Close(streams.out);  // nothing was written to it that could fail
        return kExitUsage;
    }
    if (std::holds_alternative<ShowHelp>(command)) return Write(streams, HelpText());
    if (std::holds_alternative<ShowVersion>(command)) {
        return Write(streams, "fuse-wire " FUSE_VERSION "\n");
    }
    return Run(std::get<Options>(command), streams);
}

}  // namespace fuse::cli
