#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace fuse::testing {
namespace {

// A write to a program that has stopped reading must fail with EPIPE here, not end the test.
void IgnoreBrokenPipeInTests() {
    static const bool ignored = [] {
        signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

[[noreturn]] void Exec(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Milliseconds left until `deadline`, for poll.
int Left(double deadline) { return static_cast<int>(std::max(0.0, (deadline - Now()) * 1000.0)); }

// Appends what `fd` holds to `to`; false at the end (or an error), when `fd` is closed.
bool Drain(int& fd, std::string& to) {
    char buf[65536];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        close(fd);
        fd = -1;
        return false;
    }
    to.append(buf, static_cast<std::size_t>(n));
    return true;
}

// Waits for `pid`, killing it at `deadline`; fills in the status, the time-out and the memory.
void Reap(pid_t pid, double deadline, ProgramResult& result) {
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) throw std::runtime_error("wait4");
        if (Now() > deadline && !result.timedOut) {
            result.timedOut = true;
            kill(pid, SIGKILL);
        }
        usleep(1000);
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.maxResidentKiB = usage.ru_maxrss;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options) {
    IgnoreBrokenPipeInTests();
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        if (options.inputClosed) {
            close(0);
        } else if (!options.inputPath.empty()) {
            const int fd = open(options.inputPath.c_str(), O_RDONLY);
            if (fd < 0) _exit(126);
            dup2(fd, 0);
            close(fd);
        } else {
            dup2(in[0], 0);
        }
        if (!options.outputPath.empty()) {
            const int fd = open(options.outputPath.c_str(), O_WRONLY);
            if (fd < 0) _exit(126);
            dup2(fd, 1);
            close(fd);
        } else {
            dup2(out[1], 1);
        }
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        signal(SIGPIPE, options.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
        if (options.addressSpaceLimit != 0) {
            const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        Exec(program, args);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    const double deadline = Now() + options.timeLimitSeconds;

    ProgramResult result;
    std::size_t part = 0;    // the input part being written
    std::size_t times = 0;   // how many times it has been written in full
    std::size_t offset = 0;  // how much of it has been written this time
    const auto skipDone = [&] {
        while (part < options.input.size() &&
               (times == options.input[part].times || options.input[part].text.empty())) {
            ++part, times = 0, offset = 0;
        }
    };
    skipDone();
    if (part == options.input.size() || options.inputClosed || !options.inputPath.empty()) {
        close(in[1]);
        in[1] = -1;
    }
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    while ((fds[0].fd >= 0 || fds[1].fd >= 0) && !result.timedOut) {
        if (poll(fds, 3, Left(deadline)) < 0 && errno != EINTR) break;
        if (Now() > deadline) {
            result.timedOut = true;
            kill(pid, SIGKILL);
        }
        if (fds[0].fd >= 0 && (fds[0].revents & (POLLIN | POLLHUP))) {
            Drain(fds[0].fd, result.out);
            if (fds[0].fd >= 0 && result.out.size() >= options.outputKept) {
                close(fds[0].fd);
                fds[0].fd = -1;
            }
        }
        if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) Drain(fds[1].fd, result.err);
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const std::string& text = options.input[part].text;
            const ssize_t n = write(fds[2].fd, text.data() + offset, text.size() - offset);
            if (n > 0) {
                offset += static_cast<std::size_t>(n);
                if (offset == text.size()) ++times, offset = 0;
                skipDone();
            }
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || part == options.input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    for (const pollfd& p : fds) {
        if (p.fd >= 0) close(p.fd);
    }
    Reap(pid, deadline, result);
    return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input) {
    RunOptions options;
    options.input.push_back({input, 1});
    return RunProgram(program, args, options);
}

ProgramSession::ProgramSession(const std::string& program, const std::vector<std::string>& args,
                               InputKind kind)
    : kind_(kind) {
    IgnoreBrokenPipeInTests();
    int programInput = -1;
    if (kind == InputKind::kTerminal) {
        input_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (input_ < 0 || grantpt(input_) != 0 || unlockpt(input_) != 0)
            throw std::runtime_error("posix_openpt");
        programInput = open(ptsname(input_), O_RDWR | O_NOCTTY);
        if (programInput < 0) throw std::runtime_error("open pts");
        termios mode{};
        tcgetattr(programInput, &mode);
        mode.c_lflag |= ICANON;
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(programInput, TCSANOW, &mode);
    } else if (kind == InputKind::kSocket) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) throw std::runtime_error("socketpair");
        input_ = pair[0];
        programInput = pair[1];
        // Data that the test's end never reads: closing that end then resets the connection.
        if (write(programInput, "x", 1) != 1) throw std::runtime_error("write");
    } else {
        int pair[2];
        if (pipe(pair) != 0) throw std::runtime_error("pipe");
        input_ = pair[1];
        programInput = pair[0];
    }
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        dup2(programInput, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {programInput, input_, out[0], out[1], err[0], err[1]}) close(fd);
        signal(SIGPIPE, SIG_DFL);
        Exec(program, args);
    }
    close(programInput);
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
}

ProgramSession::~ProgramSession() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {input_, out_, err_}) {
        if (fd >= 0) close(fd);
    }
}

void ProgramSession::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(input_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("write to the program");
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string ProgramSession::ReadOutput(std::size_t count, int seconds) {
    const double deadline = Now() + seconds;
    while (out_ >= 0 && result_.out.size() < count) {
        pollfd p{out_, POLLIN, 0};
        const int ready = poll(&p, 1, Left(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        Drain(out_, result_.out);
    }
    return result_.out;
}

void ProgramSession::EndInput() {
    if (kind_ == InputKind::kTerminal) {
        Write("\x04");
    } else {
        close(input_);
        input_ = -1;
    }
}

void ProgramSession::ResetInput() {
    close(input_);
    input_ = -1;
}

ProgramResult ProgramSession::Wait(int seconds) {
    const double deadline = Now() + seconds;
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    while ((fds[0].fd >= 0 || fds[1].fd >= 0) && Now() < deadline) {
        if (poll(fds, 2, Left(deadline)) < 0 && errno != EINTR) break;
        if (fds[0].fd >= 0 && (fds[0].revents & (POLLIN | POLLHUP))) Drain(fds[0].fd, result_.out);
        if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) Drain(fds[1].fd, result_.err);
    }
    out_ = fds[0].fd;
    err_ = fds[1].fd;
    Reap(pid_, deadline, result_);
    pid_ = -1;
    return result_;
}

}  // namespace fuse::testing
