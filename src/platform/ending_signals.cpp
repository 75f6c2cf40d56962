#include "platform/ending_signals.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/fd_write.h"

namespace kv {
namespace {

// Signals whose default action ends the process and that can be caught: after the
// terminal and the folder are dealt with, each is raised again with its default action,
// so the shell sees the program end by that signal.
std::vector<int> endingSignals() {
    std::vector<int> list = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
                             SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGSTKFLT
    list.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    list.push_back(SIGPWR);
#endif
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) list.push_back(sig);
    return list;
}

// Faults: the failing instruction raises them again by itself once the handler returns.
constexpr std::array<int, 5> FaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct EndingState {
    // Terminal part.
    volatile std::sig_atomic_t armed = 0;
    int fd = STDOUT_FILENO;
    std::array<char, 512> reset{};
    size_t resetLength = 0;
    std::array<char, 128> resume{};
    size_t resumeLength = 0;
    termios shellModes{};
    bool haveShellModes = false;
    termios programModes{};
    // Folder part.
    volatile std::sig_atomic_t haveFolder = 0;
    std::array<char, 4096> folder{};
    // Handlers.
    struct sigaction previous[NSIG]{};
    bool installed = false;
    volatile std::sig_atomic_t resumed = 0;
};

EndingState& state() {
    static EndingState s;
    return s;
}

// Gives the terminal back without forgetting it (a stop takes it again).
void giveTerminalBack() {
    EndingState& s = state();
    writeAll(s.fd, std::string_view(s.reset.data(), s.resetLength));
    if (s.haveShellModes) ::tcsetattr(s.fd, TCSANOW, &s.shellModes);
}

void removeFolderNow() {
    EndingState& s = state();
    if (!s.haveFolder) return;
    s.haveFolder = 0;
    removeFolderAndFiles(s.folder.data());
}

extern "C" void onEndingSignal(int sig) {
    int savedErrno = errno;
    restoreTerminalNow();
    removeFolderNow();
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // delivered with the default action once the handler returns
    errno = savedErrno;
}

extern "C" void onFault(int sig, siginfo_t* info, void*) {
    restoreTerminalNow();
    removeFolderNow();
    // Hand the signal to whoever had it before (the default action, or a sanitizer's
    // report). A fault recurs by itself when the instruction runs again; a signal that
    // was sent has to be raised again.
    sigaction(sig, &state().previous[sig], nullptr);
    if (info == nullptr || info->si_code <= 0) std::raise(sig);
}

extern "C" void onStop(int);

void installStopHandler() {
    struct sigaction sa {};
    sa.sa_handler = onStop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
}

extern "C" void onStop(int) {
    int savedErrno = errno;
    EndingState& s = state();
    bool hadTerminal = s.armed != 0;
    if (hadTerminal) giveTerminalBack();
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t stopOnly;
    sigemptyset(&stopOnly);
    sigaddset(&stopOnly, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stopOnly, nullptr);
    std::raise(SIGTSTP);  // the process stops here until the shell continues it
    sigprocmask(SIG_BLOCK, &stopOnly, nullptr);
    installStopHandler();
    if (hadTerminal && s.armed) {
        ::tcsetattr(s.fd, TCSANOW, &s.programModes);
        writeAll(s.fd, std::string_view(s.resume.data(), s.resumeLength));
        s.resumed = 1;
    }
    errno = savedErrno;
}

extern "C" void restoreAtExit() { restoreTerminalNow(); }

template <size_t N>
void copyInto(std::array<char, N>& to, size_t& length, std::string_view from) {
    length = std::min(from.size(), to.size());
    std::memcpy(to.data(), from.data(), length);
}

}  // namespace

void installEndingSignalHandlers() {
    EndingState& s = state();
    if (s.installed) return;
    for (int sig : endingSignals()) {
        sigaction(sig, nullptr, &s.previous[sig]);
        if (s.previous[sig].sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = onEndingSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
    for (int sig : FaultSignals) {
        sigaction(sig, nullptr, &s.previous[sig]);
        struct sigaction sa {};
        sa.sa_sigaction = onFault;
        sa.sa_flags = SA_SIGINFO;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
    // Without job control the shell has SIGTSTP ignored: then there is no stopping.
    sigaction(SIGTSTP, nullptr, &s.previous[SIGTSTP]);
    if (s.previous[SIGTSTP].sa_handler != SIG_IGN) installStopHandler();
    std::atexit(restoreAtExit);  // std::exit from anywhere still gives the terminal back
    s.installed = true;
}

void armTerminalRestore(int fd, std::string_view reset, const termios* shellModes, std::string_view resume,
                        const termios& programModes) {
    EndingState& s = state();
    s.armed = 0;  // a signal now must not see half a string
    s.fd = fd;
    copyInto(s.reset, s.resetLength, reset);
    copyInto(s.resume, s.resumeLength, resume);
    s.haveShellModes = shellModes != nullptr;
    if (shellModes) s.shellModes = *shellModes;
    s.programModes = programModes;
    s.armed = 1;
}

void disarmTerminalRestore() { state().armed = 0; }

void restoreTerminalNow() {
    EndingState& s = state();
    if (!s.armed) return;
    s.armed = 0;
    giveTerminalBack();
}

void removeFolderOnEnding(const std::string& folder) {
    EndingState& s = state();
    s.haveFolder = 0;
    if (folder.empty() || folder.size() >= s.folder.size()) return;
    std::memcpy(s.folder.data(), folder.c_str(), folder.size() + 1);
    s.haveFolder = 1;
}

void keepFolderOnEnding() { state().haveFolder = 0; }

void stopLikeCtrlZ() {
    struct sigaction current {};
    sigaction(SIGTSTP, nullptr, &current);
    if (current.sa_handler == SIG_IGN) return;
    std::raise(SIGTSTP);
}

bool takeResumed() {
    EndingState& s = state();
    if (!s.resumed) return false;
    s.resumed = 0;
    return true;
}

bool removeFolderAndFiles(const char* folder) {
    int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
        // Names are read with the system call itself: the library's directory reading
        // allocates, which a signal handler must not. A listing that files vanish from
        // may skip names, so it is read again until a pass removes nothing.
        alignas(8) char buffer[4096];
        bool removedSome = true;
        for (int pass = 0; removedSome && pass < 8; ++pass) {
            removedSome = false;
            ::lseek(dir, 0, SEEK_SET);
            for (;;) {
                long n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
                if (n <= 0) break;
                for (long at = 0; at < n;) {
                    // struct linux_dirent64: inode (8), offset (8), record length (2),
                    // type (1), then the name.
                    unsigned short length = 0;
                    std::memcpy(&length, buffer + at + 16, sizeof length);
                    const char* name = buffer + at + 19;
                    bool dots = name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
                    if (!dots && ::unlinkat(dir, name, 0) == 0) removedSome = true;
                    if (length == 0) break;
                    at += length;
                }
            }
        }
        ::close(dir);
    }
    return ::rmdir(folder) == 0 || errno == ENOENT;
}

}  // namespace kv
