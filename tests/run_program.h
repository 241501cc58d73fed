#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuse::testing {

struct ProgramResult {
    std::string out;
    std::string err;
    int status = -1;          // the exit status, or -1 when the program did not exit normally
    bool timedOut = false;    // it was killed for running past the time limit
    long maxResidentKiB = 0;  // its peak resident memory
};

// A piece of standard input, written `times` times over.
struct InputPart {
    std::string text;
    std::size_t times = 1;
};

struct RunOptions {
    std::vector<InputPart> input;  // written through a pipe, which is then closed
    std::string inputPath;         // instead: standard input opened from this file
    bool inputClosed = false;      // instead: no standard input at all
    std::string outputPath;        // standard output written to this file instead of a pipe
    // The pipe from standard output is closed after this many bytes have come through it.
    std::size_t outputKept = static_cast<std::size_t>(-1);
    bool ignoreBrokenPipe = false;      // the program starts with SIGPIPE ignored
    std::size_t addressSpaceLimit = 0;  // bytes, 0 for none
    int timeLimitSeconds = 60;
};

// Runs `program` with `args` and collects its output, status and peak memory.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options);

// Runs `program` with `args`, feeding `input` to its standard input.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

// A program that runs while the test talks to it: it writes to its standard input and reads its
// standard output a piece at a time, as a user or a driving program does.
class ProgramSession {
public:
    enum class InputKind {
        kPipe,      // standard input is a pipe
        kTerminal,  // standard input is a pseudo-terminal in canonical mode, without echo
        kSocket,    // standard input is one end of a Unix stream socket pair
    };

    ProgramSession(const std::string& program, const std::vector<std::string>& args,
                   InputKind kind);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    void Write(std::string_view text);
    // Reads standard output until what has come so far holds `count` bytes, or the output ends,
    // or `seconds` pass; returns all of standard output read so far.
    std::string ReadOutput(std::size_t count, int seconds);
    // Ends the input: closes the pipe or the socket; for a terminal, types the end-of-file
    // character (Ctrl-D) once.
    void EndInput();
    // Closes the socket while data it has not read waits in it, so that the program's next
    // read fails with ECONNRESET.
    void ResetInput();
    // Waits up to `seconds` for the program to exit (killing it after that) and collects the
    // rest of its output.
    ProgramResult Wait(int seconds);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int out_ = -1;
    int err_ = -1;
    InputKind kind_;
    ProgramResult result_;
};

}  // namespace fuse::testing
