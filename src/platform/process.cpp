/*
 * Wraps the system calls and /proc entries through which a program learns about itself, renames
 * itself and runs a child with a time limit. noteCommandLine has to run before nameThisProcess, or
 * only the short kernel name changes. The noted argument range and the user name, looked up once,
 * are kept between calls. Failed look-ups return an empty or placeholder value instead of raising.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <thread>

namespace kv {

std::optional<std::string> environmentValue(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

void setEnvironmentValue(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

namespace {

// The name of user `uid` in the local user table, "" when it has none. Read directly:
// the system's user look-up cannot be linked into a static program.
std::string localUserName(uid_t uid) {
    std::ifstream table("/etc/passwd");
    std::string line;
    while (std::getline(table, line)) {
        // name:password:uid:...
        auto first = line.find(':');
        // A missing colon is carried on as npos, since searching from npos + 1 would wrap to 0 and
        // start the line again.
        auto second = first == std::string::npos ? first : line.find(':', first + 1);
        auto third = second == std::string::npos ? second : line.find(':', second + 1);
        if (third == std::string::npos || first == 0) continue;
        // For "user:x:1000:" the colons are at 4, 6 and 11, so the 4 characters from 7 are
        // compared with "1000" and "user" is returned.
        if (line.compare(second + 1, third - second - 1, std::to_string(uid)) == 0) return line.substr(0, first);
    }
    return "";
}

}  // namespace

std::string userName() {
    // A process's user does not change: the table is read once.
    static const std::string name = [] {
        if (std::string local = localUserName(::getuid()); !local.empty()) return local;
        if (const char* variable = std::getenv("USER"); variable && *variable) return std::string(variable);
        return "uid " + std::to_string(::getuid());
    }();
    return name;
}

std::string terminalName() {
    // Trying all three standard descriptors still finds the terminal when one or two of them are
    // redirected.
    for (int fd : {0, 1, 2}) {
        if (const char* name = ::ttyname(fd)) return name;
    }
    return "?";
}

long currentProcessId() { return static_cast<long>(::getpid()); }

bool processExists(long pid) {
    // kill treats 0 and negative numbers as process groups, so they must not reach it.
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests; EPERM means the process exists but may not be
    // signalled by this user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string runningProgramFile() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so the length comes from its result.
    std::string path(buf, static_cast<std::size_t>(n));
    // A binary replaced since it started (a new build) is still the one running.
    constexpr std::string_view Deleted = " (deleted)";
    if (path.ends_with(Deleted)) path.resize(path.size() - Deleted.size());
    return path;
}

std::string runningProgramFolder() {
    std::string path = runningProgramFile();
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isRunningProgramFile(const std::string& path) {
    struct stat named{}, running{};
    // Device and inode identify the file itself, so another path or a link to the same binary also
    // matches.
    return ::stat(path.c_str(), &named) == 0 && ::stat("/proc/self/exe", &running) == 0 &&
           named.st_dev == running.st_dev && named.st_ino == running.st_ino;
}

namespace {

// The command line's bytes: the arguments' strings, which lie one after the other.
struct CommandLine {
    char* start = nullptr;
    std::size_t room = 0;
};
CommandLine commandLine;

}  // namespace

void noteCommandLine(int argc, char** argv) {
    if (argc < 1 || argv == nullptr || argv[0] == nullptr) return;
    char* end = argv[0] + std::strlen(argv[0]);
    // The range grows only while each argument starts right after the previous terminator. With
    // "kv" at offset 0 and "-x" at 3, end moves from 2 to 5 and room is 5, leaving out the last
    // terminator.
    for (int i = 1; i < argc && argv[i] == end + 1; ++i) end = argv[i] + std::strlen(argv[i]);
    commandLine = {argv[0], static_cast<std::size_t>(end - argv[0])};
}

void nameThisProcess(const std::string& path) {
    // The kernel keeps the first 15 characters, as for an exec.
    ::prctl(PR_SET_NAME, lastPathPart(path).c_str(), 0, 0, 0);
    if (commandLine.start == nullptr) return;
    // A longer path is cut to the room and a shorter one is padded with zeros. This overwrites the
    // argv strings, so arguments must be read or copied before.
    std::size_t length = std::min(path.size(), commandLine.room);
    std::memcpy(commandLine.start, path.data(), length);
    std::memset(commandLine.start + length, 0, commandLine.room - length);
}

std::string lastPathPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string currentFolder() {
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) return {};
    std::string path(buf);
    if (path.back() != '/') path += '/';
    return path;
}

bool isProgramFile(const std::string& path) {
    struct stat st{};
    // The regular-file test is needed because folders can pass X_OK too.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

ChildOutcome runChildAndWait(const std::string& path, const char* name, const std::string& value,
                             std::chrono::milliseconds limit) {
    ChildOutcome outcome;
    if (!isProgramFile(path)) return outcome;
    pid_t pid = ::fork();
    if (pid < 0) return outcome;
    if (pid == 0) {
        // The child gets no input and its standard output is dropped; standard error stays shared
        // with the parent. The variable is set after the fork, so the parent's environment is
        // unchanged.
        int nothing = ::open("/dev/null", O_RDWR);
        if (nothing >= 0) {
            ::dup2(nothing, 0);
            ::dup2(nothing, 1);
        }
        ::setenv(name, value.c_str(), 1);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        ::execv(path.c_str(), argv);
        ::_exit(127);
    }
    outcome.started = true;
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            outcome.finished = true;
            // A child ended by a signal has no exit status and is reported as -1.
            outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            // The child exits with 127 when execv fails, so started is taken back here.
            if (outcome.exitStatus == 127) outcome.started = false;
            return outcome;
        }
        if (r < 0 && errno != EINTR) return outcome;
        // At the limit the child is killed and then waited for, so no zombie remains; the outcome
        // says started but not finished.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace kv
