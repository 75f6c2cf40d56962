// The cost of a program hand-over against the cost of starting any program at all.
// Hand-over: write the block and the screen, exec a real program of the suite (the
// version program, which adopts the screen), let it read the block and draw its first
// screen on a pseudo terminal of 80 x 25. Baseline: write the same block, exec a trivial
// program that reads it and prints one line. The counter "ratio" is hand-over time over
// baseline time, both measured in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "common/state_file.h"
#include "common/suite_block.h"
#include "platform/private_files.h"
#include "platform/process.h"

namespace {

using Clock = std::chrono::steady_clock;

// A pseudo terminal of 80 x 25. The benchmark keeps its own descriptor of the slave side
// open, so that reading the master never fails while no child has the terminal open.
struct Pty {
    int master = -1;
    int keep = -1;
    std::string slave;
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
        slave = ::ptsname(master);
        keep = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        ::ioctl(master, TIOCSWINSZ, &ws);
    }
    ~Pty() {
        if (keep >= 0) ::close(keep);
        if (master >= 0) ::close(master);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    bool ok() const { return master >= 0 && keep >= 0; }
};

// Starts `program` on the pty's slave side with the block path in KV_STATE.
pid_t startOnPty(const Pty& pty, const std::string& program, const std::string& statePath) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setsid();
    int fd = ::open(pty.slave.c_str(), O_RDWR);
    if (fd < 0) ::_exit(126);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::setenv("KV_STATE", statePath.c_str(), 1);
    ::setenv("TERM", "xterm-256color", 1);
    ::unsetenv("KV_TTY_SHELL_MODES");
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ::execv(program.c_str(), argv);
    ::_exit(127);
}

// Reads the pty until `text` has come (true) or five seconds have passed (false).
bool readUntil(int master, const std::string& text, std::string& seen) {
    auto deadline = Clock::now() + std::chrono::seconds(5);
    char buf[8192];
    while (seen.find(text) == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, int(left)) <= 0) continue;
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, std::size_t(n));
    }
    return true;
}

// Lets the child end, reading what it still writes so that it never blocks.
void reap(int master, pid_t pid) {
    char buf[8192];
    for (int i = 0; i < 500; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return;
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 10) > 0) (void)!::read(master, buf, sizeof buf);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

struct Fixture {
    std::string programs;  // the suite's program folder
    std::string reader;    // the trivial program
    std::string stand;     // a program folder whose "kv0000" is the trivial program
    kv::StateFile session = kv::StateFile::createSession();
    kv::SharedState block;
    kv::ScreenGrid screen;

    Fixture() {
        std::string bench = kv::runningProgramFolder();
        programs = bench + "../programs/";
        reader = bench + "handover_reader";
        stand = kv::makePrivateFolder(kv::sessionParentFolder(), "kv-bench-");
        (void)!::symlink(reader.c_str(), (stand + "kv0000").c_str());
        kv::Settings settings = kv::defaultSettings({});
        kv::fillSuiteBlock(block, settings, settings.stores.front());
        block.ProgramPath = stand;
        block.ProgramVersion = "6.0:004";
        for (int r = 1; r <= 25; ++r)
            for (int c = 1; c <= 80; ++c) screen.at(r, c) = kv::Cell{std::uint8_t('A' + (r + c) % 26), 0x17};
    }
    ~Fixture() {
        kv::removeFileQuietly(stand + "kv0000");
        kv::removeFolderQuietly(stand);
        session.endSession();
    }
};

void HandOverAgainstTrivialExec(benchmark::State& state) {
    Fixture f;
    if (!kv::isProgramFile(f.programs + "kv0vp") || !kv::isProgramFile(f.reader)) {
        state.SkipWithError("build the programs first (kv0vp and handover_reader)");
        return;
    }
    ::setenv("KV_SETTINGS", "/dev/null", 1);  // built-in settings, whatever the user has
    double handOver = 0, trivial = 0;
    for (auto _ : state) {
        Pty pty;
        if (!pty.ok()) {
            state.SkipWithError("no pseudo terminal");
            return;
        }
        // The hand-over: block and screen written, the program started, its first screen.
        auto t0 = Clock::now();
        f.session.save(f.block, &f.screen);
        pid_t pid = startOnPty(pty, f.programs + "kv0vp", f.session.blockPath());
        std::string seen;
        bool drawn = readUntil(pty.master, "6.0:004", seen);
        auto t1 = Clock::now();
        (void)!::write(pty.master, "\r", 1);  // leave: it starts the stand-in menu, which ends
        reap(pty.master, pid);
        if (!drawn) {
            state.SkipWithError("the version program drew no screen");
            return;
        }

        // The baseline: the same block written, a trivial program that reads it.
        Pty pty2;
        auto t2 = Clock::now();
        f.session.save(f.block, nullptr);
        pid = startOnPty(pty2, f.reader, f.session.blockPath());
        seen.clear();
        bool read = readUntil(pty2.master, "READ", seen);
        auto t3 = Clock::now();
        reap(pty2.master, pid);
        if (!read) {
            state.SkipWithError("the trivial program did not answer");
            return;
        }
        double h = std::chrono::duration<double>(t1 - t0).count();
        handOver += h;
        trivial += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(h);
    }
    double n = double(state.iterations());
    state.counters["handover_ms"] = handOver / n * 1000;
    state.counters["trivial_ms"] = trivial / n * 1000;
    state.counters["ratio"] = trivial > 0 ? handOver / trivial : 0;
}
BENCHMARK(HandOverAgainstTrivialExec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
