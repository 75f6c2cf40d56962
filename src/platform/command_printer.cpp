#include "platform/command_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/printer_failure.h"
#include "platform/run_error.h"

namespace kv {
namespace {

// A write into a pipe whose reader has gone must fail with EPIPE, not end the program:
// SIGPIPE is held back around the write and a pending one is taken away.
ssize_t writeWithoutSigpipe(int fd, const char* data, std::size_t size) {
    sigset_t pipeOnly, old;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    ssize_t n = ::write(fd, data, size);
    int err = errno;
    // A write cut short by the reader's end reports the bytes it did write and leaves
    // the signal pending as well.
    sigset_t pending;
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
        timespec zero{};
        while (sigtimedwait(&pipeOnly, nullptr, &zero) > 0) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    errno = err;
    return n;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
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

CommandPrinter::CommandPrinter(std::string commandLine) : commandLine_(std::move(commandLine)) {
    words_ = splitCommandWords(commandLine_).value_or(std::vector<std::string>{});
}

CommandPrinter::~CommandPrinter() {
    if (pid_ > 0) finish();
}

void CommandPrinter::startJob() {
    if (words_.empty()) raisePrinterFailure(failure::DeviceFault, "printer command \"" + commandLine_ + "\" is not a command", 0);
    int in[2], status[2];
    if (::pipe2(in, O_CLOEXEC) != 0) raisePrinterFailure(failure::DeviceFault, "printer command", errno);
    if (::pipe2(status, O_CLOEXEC) != 0) {
        int err = errno;
        ::close(in[0]);
        ::close(in[1]);
        raisePrinterFailure(failure::DeviceFault, "printer command", err);
    }
    errors_ = ::memfd_create("kv-printer-errors", MFD_CLOEXEC);
    std::vector<char*> argv;
    for (auto& w : words_) argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid == 0) {
        // Child: stdin from the pipe, stdout to nothing, stderr kept for the message.
        ::dup2(in[0], 0);
        int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing >= 0) ::dup2(nothing, 1);
        ::dup2(errors_ >= 0 ? errors_ : nothing, 2);
        ::signal(SIGPIPE, SIG_DFL);
        ::execvp(argv[0], argv.data());
        int err = errno;
        (void)!::write(status[1], &err, sizeof err);
        ::_exit(127);
    }
    int forkErr = errno;
    ::close(in[0]);
    ::close(status[1]);
    if (pid < 0) {
        ::close(in[1]);
        ::close(status[0]);
        closeFd(errors_);
        raisePrinterFailure(failure::DeviceFault, "printer command " + words_[0], forkErr);
    }
    pid_ = pid;
    input_ = in[1];
    int execErr = 0;
    ssize_t got;
    do {
        got = ::read(status[0], &execErr, sizeof execErr);
    } while (got < 0 && errno == EINTR);
    ::close(status[0]);
    if (got == static_cast<ssize_t>(sizeof execErr)) {
        finish();
        raisePrinterFailure(failure::DeviceFault, "printer command " + words_[0] + " cannot be started", execErr);
    }
}

void CommandPrinter::write(std::string_view bytes) {
    if (pid_ < 0) startJob();
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = writeWithoutSigpipe(input_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            std::string why = finish();
            raisePrinterFailure(failure::DeviceFault,
                                "printer command " + words_[0] + (why.empty() ? "" : ": " + why), err);
        }
        done += static_cast<std::size_t>(n);
    }
}

std::string CommandPrinter::finish() {
    closeFd(input_);
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_, &status, 0);
    } while (r < 0 && errno == EINTR);
    pid_ = -1;
    std::string why;
    if (r < 0) why = "lost track of the command";
    else if (WIFSIGNALED(status)) why = std::string("stopped by signal ") + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0) why = "exit status " + std::to_string(WEXITSTATUS(status));
    if (!why.empty() && errors_ >= 0) {
        std::string said = firstLine(errors_);
        if (!said.empty()) why += ": " + said;
    }
    closeFd(errors_);
    return why;
}

void CommandPrinter::endJob() {
    if (pid_ < 0) return;
    std::string why = finish();
    if (!why.empty()) raisePrinterFailure(failure::DeviceFault, "printer command " + words_[0] + ": " + why, 0);
}

}  // namespace kv
