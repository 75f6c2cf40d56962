#include "platform/command_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fd_write.h"
#include "platform/printer_failure.h"
#include "platform/run_error.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// How long a command stopped after a time-out gets to end by itself before it is killed.
constexpr std::chrono::milliseconds StopGrace{300};
// How often the end of a command is looked for where the system cannot signal it.
constexpr std::chrono::milliseconds ExitPollInterval{10};

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

int millisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left) + 1;
}

std::string firstLine(int fd) {
    char buf[512];
    ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    if (n <= 0) return {};
    std::string text(buf, static_cast<std::size_t>(n));
    auto end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    return text;
}

// A write into a pipe whose reader has gone must fail with EPIPE, not end the program:
// SIGPIPE is held back while the job is written and a pending one is taken away.
class SigpipeHeldBack {
public:
    SigpipeHeldBack() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeOnly_, &old_);
    }
    ~SigpipeHeldBack() {
        sigset_t pending;
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
            timespec zero{};
            while (sigtimedwait(&pipeOnly_, nullptr, &zero) > 0) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    sigset_t pipeOnly_, old_;
};

// One run of the print command, in a process group of its own. The destructor never
// leaves it behind: a run that has not ended by then is stopped, with everything it
// started, and waited for.
class CommandRun {
public:
    // Starts the command; raises 25 when no process can be made for it.
    CommandRun(std::vector<std::string>& words, const std::string& name);
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    // Writes the job and closes the command's input; returns 0 or the errno of the
    // failure (ETIMEDOUT when the command took nothing for `timeout`).
    int send(std::string_view job, std::chrono::milliseconds timeout);
    // Waits up to `timeout` for the command to end; false when it did not.
    bool awaitEnd(std::chrono::milliseconds timeout);
    // Why the ended command failed; empty when it ended well.
    std::string failure() const;
    // Waits for the exec; raises 25 when the command cannot be started, 24 when it does
    // not get as far as starting within `timeout`.
    void awaitStart(const std::string& name, std::chrono::milliseconds timeout);

private:
    // Stops a command that has not ended: SIGTERM to its group, SIGKILL after a grace.
    void stop();
    bool reap(int options);
    bool hasEnded() const;
    bool waitUntilEnded(std::chrono::milliseconds timeout);
    pid_t pid_ = -1;
    int pidfd_ = -1;
    int started_ = -1;
    int input_ = -1;
    int errors_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

CommandRun::CommandRun(std::vector<std::string>& words, const std::string& name) {
    int in[2], started[2];
    if (::pipe2(in, O_CLOEXEC) != 0) raisePrinterFailure(failure::DeviceFault, "printer command " + name, errno);
    if (::pipe2(started, O_CLOEXEC) != 0) {
        int err = errno;
        ::close(in[0]);
        ::close(in[1]);
        raisePrinterFailure(failure::DeviceFault, "printer command " + name, err);
    }
    errors_ = ::memfd_create("kv-printer-errors", MFD_CLOEXEC);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid == 0) {
        // Child: a group of its own (so that a time-out stops all it starts), stdin from
        // the pipe, stdout to nothing, stderr kept for the message.
        ::setpgid(0, 0);
        ::dup2(in[0], 0);
        int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing >= 0) ::dup2(nothing, 1);
        ::dup2(errors_ >= 0 ? errors_ : nothing, 2);
        ::signal(SIGPIPE, SIG_DFL);
        ::execvp(argv[0], argv.data());
        int err = errno;
        (void)!::write(started[1], &err, sizeof err);
        ::_exit(127);
    }
    int forkErr = errno;
    ::close(in[0]);
    ::close(started[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(started[0]);
        closeFd(errors_);
        raisePrinterFailure(failure::DeviceFault, "printer command " + name, forkErr);
    }
    ::setpgid(pid, pid);  // also here, so that the group stands before anything is sent
    pid_ = pid;
    input_ = in[1];
    started_ = started[0];
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

void CommandRun::awaitStart(const std::string& name, std::chrono::milliseconds timeout) {
    // The start pipe closes at the exec; an exec that failed sends its errno first.
    int execErr = 0;
    ssize_t got = -1;
    pollfd p{started_, POLLIN, 0};
    auto deadline = Clock::now() + timeout;
    int ready;
    do {
        ready = ::poll(&p, 1, millisecondsLeft(deadline));
    } while (ready < 0 && errno == EINTR);
    if (ready > 0) {
        do {
            got = ::read(started_, &execErr, sizeof execErr);
        } while (got < 0 && errno == EINTR);
    }
    closeFd(started_);
    if (ready == 0) raisePrinterFailure(failure::DeviceTimeout, "printer command " + name + " does not start", 0);
    if (got == static_cast<ssize_t>(sizeof execErr))
        raisePrinterFailure(failure::DeviceFault, "printer command " + name + " cannot be started", execErr);
}

CommandRun::~CommandRun() {
    closeFd(input_);
    closeFd(started_);
    if (!ended_ && pid_ > 0) stop();
    closeFd(pidfd_);
    closeFd(errors_);
}

int CommandRun::send(std::string_view job, std::chrono::milliseconds timeout) {
    int err;
    {
        SigpipeHeldBack held;
        err = writeAllWithin(input_, job, timeout);
    }
    closeFd(input_);
    return err;
}

bool CommandRun::reap(int options) {
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &status, options);
    } while (r < 0 && errno == EINTR);
    if (r == pid_ || (r < 0 && errno == ECHILD)) {
        ended_ = true;
        status_ = r == pid_ ? status : -1;
    }
    return ended_;
}

bool CommandRun::hasEnded() const {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    return info.si_pid == pid_;
}

bool CommandRun::awaitEnd(std::chrono::milliseconds timeout) {
    if (!waitUntilEnded(timeout)) return false;
    return reap(0);
}

bool CommandRun::waitUntilEnded(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    while (!ended_ && !hasEnded()) {
        int left = millisecondsLeft(deadline);
        if (left == 0) return false;
        if (pidfd_ >= 0) {
            pollfd p{pidfd_, POLLIN, 0};
            ::poll(&p, 1, left);
        } else {
            ::poll(nullptr, 0, std::min(left, static_cast<int>(ExitPollInterval.count())));
        }
    }
    return true;
}

void CommandRun::stop() {
    ::kill(-pid_, SIGTERM);
    waitUntilEnded(StopGrace);
    // Not reaped yet, so the group's number is still this command's: what it started and
    // left running goes with it.
    ::kill(-pid_, SIGKILL);
    // A process stuck in the kernel may not even die at once: the program goes on all
    // the same and does not wait for it.
    if (waitUntilEnded(StopGrace)) reap(0);
    ended_ = true;
}

std::string CommandRun::failure() const {
    std::string why;
    if (status_ < 0) why = "lost track of the command";
    else if (WIFSIGNALED(status_)) why = std::string("stopped by signal ") + std::to_string(WTERMSIG(status_));
    else if (WEXITSTATUS(status_) != 0) why = "exit status " + std::to_string(WEXITSTATUS(status_));
    if (!why.empty() && errors_ >= 0) {
        std::string said = firstLine(errors_);
        if (!said.empty()) why += ": " + said;
    }
    return why;
}

}  // namespace

std::optional<std::vector<std::string>> splitCommandWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quote) {
            if (c == quote) quote = 0;
            else if (c == '\\' && quote == '"' && i + 1 < line.size()) word += line[++i];
            else word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quote) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

CommandPrinter::CommandPrinter(std::string commandLine, std::chrono::milliseconds timeout)
    : commandLine_(std::move(commandLine)), timeout_(timeout) {
    words_ = splitCommandWords(commandLine_).value_or(std::vector<std::string>{});
}

std::string CommandPrinter::name() const { return words_.empty() ? commandLine_ : words_[0]; }

void CommandPrinter::deliver(std::string_view job) {
    if (words_.empty())
        raisePrinterFailure(failure::DeviceFault, "printer command \"" + commandLine_ + "\" is not a command", 0);
    CommandRun run(words_, name());
    run.awaitStart(name(), timeout_);
    int err = run.send(job, timeout_);
    if (err == ETIMEDOUT)
        raisePrinterFailure(failure::DeviceTimeout, "printer command " + name() + " takes no more of the printout", 0);
    // A command that stopped reading has ended or is about to: its end tells why.
    if (!run.awaitEnd(timeout_))
        raisePrinterFailure(failure::DeviceTimeout, "printer command " + name() + " does not end", 0);
    std::string why = run.failure();
    if (err != 0 && why.empty()) raisePrinterFailure(failure::DeviceFault, "printer command " + name(), err);
    if (!why.empty()) raisePrinterFailure(failure::DeviceFault, "printer command " + name() + ": " + why, err);
}

}  // namespace kv
