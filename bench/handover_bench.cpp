// The cost of a program hand-over against its physical floor, both on pseudo terminals of
// 80 x 25 and measured in the same run, from the key to the next program's first screen.
// Hand-over: the suite runs on the demo store with the main menu up; the clock starts
// when "A" is typed and stops when the recipe program (KV0603) has painted its first
// screen, every byte of it; F1 then leads back to the menu for the next round. Floor: a
// static C program (handover_floor) waits for the key, writes the same block and screen
// files as the suite does and execs itself, and the new process reads them and paints
// the very bytes the recipe program painted, in one write. The ratio is hand-over time
// over floor time, medians of rounds taken in turn (goal: at most 1.5).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/process.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A pseudo terminal of 80 x 25. The benchmark keeps its own descriptor of the slave side
// open, so that reading the master never fails while no child has the terminal open.
struct Pty {
    int master = -1;
    int keep = -1;
    std::string slave;
    std::string seen;  // everything read from the master since the last take()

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

    void type(std::string_view keys) const { (void)!::write(master, keys.data(), keys.size()); }

    // Reads for at most `wait` ms; false when nothing came in that time.
    bool readSome(int wait) {
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, wait) <= 0) return false;
        char buf[16384];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, std::size_t(n));
        return true;
    }
    // Reads until what was read ends with `tail` (true) or five seconds have passed.
    bool readUntilEnd(const std::string& tail) {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!seen.ends_with(tail)) {
            if (Clock::now() > deadline) return false;
            readSome(50);
        }
        return true;
    }
    // Reads until `text` has come (true) or five seconds have passed.
    bool readUntilSeen(const std::string& text) {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (seen.find(text) == std::string::npos) {
            if (Clock::now() > deadline) return false;
            readSome(50);
        }
        return true;
    }
    // Reads until nothing has come for `quiet` ms.
    void readUntilQuiet(int quiet) {
        while (readSome(quiet)) {
        }
    }
    std::string take() { return std::exchange(seen, {}); }
};

// Starts `argv` on the pty's slave side as a session leader with `env` added.
pid_t startOnPty(const Pty& pty, const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setsid();
    int fd = ::open(pty.slave.c_str(), O_RDWR);
    if (fd < 0) ::_exit(126);
    ::ioctl(fd, TIOCSCTTY, 0);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// Lets the child end, reading what it still writes so that it never blocks.
void reap(Pty& pty, pid_t pid) {
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return;
        pty.readSome(10);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

std::string lastBytes(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

constexpr std::string_view F1 = "\x1bOP";  // xterm's F1

// A work folder with the demo store, the settings, a program folder of links into the
// build and a private runtime folder for the session; removed at the end. The runtime
// folder lies on a memory file system where there is one (/dev/shm), as XDG_RUNTIME_DIR
// does on a login: on a disk's file system the replacing of the block and screen files
// (which the floor does too) is most of either time and varies with the disk's load.
struct Suite {
    std::string bench = kv::runningProgramFolder();
    std::string work;
    std::string runtime;
    std::vector<std::string> env;

    Suite() {
        char pattern[] = "/tmp/kv-handover-bench-XXXXXX";
        work = std::string(::mkdtemp(pattern)) + "/";
        fs::create_directories(work + "programs");
        char memory[] = "/dev/shm/kv-handover-runtime-XXXXXX";
        runtime = fs::is_directory("/dev/shm") && ::mkdtemp(memory) ? std::string(memory) + "/" : work + "runtime/";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        for (const auto& p : fs::directory_iterator(bench + "../programs"))
            fs::create_symlink(p.path(), work + "programs/" + p.path().filename().string());
        std::string demo = bench + "../tools/kvdemo " + work + "data --date 2026-12-22 >/dev/null";
        if (std::system(demo.c_str()) != 0) work.clear();
        writeFile(work + "kv.conf", "data-folder = " + work + "data\nprogram-folder = " + work +
                                        "programs\ntoday = 2026-12-22 10:30\nsound = off\nprinter = folder " + work +
                                        "printouts\n");
        env = {"TERM=xterm-256color", "KV_SETTINGS=" + work + "kv.conf", "XDG_RUNTIME_DIR=" + runtime,
               "HOME=" + work};
        ::unsetenv("KV_STATE");
        ::unsetenv("KV_TTY_SHELL_MODES");
    }
    ~Suite() {
        fs::remove_all(runtime);
        fs::remove_all(work);
    }
    bool ok() const { return !work.empty() && kv::isProgramFile(bench + "handover_floor"); }

    // The block and screen files of the running session.
    std::string sessionFile(const std::string& name) const {
        for (const auto& d : fs::directory_iterator(runtime))
            if (fs::exists(d.path() / name)) return (d.path() / name).string();
        return {};
    }
};

// The median of a round's times: a loaded machine's stray slow rounds do not move it.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median times of the last run, for the summary line.
struct Measured {
    double handOverMs = 0, floorMs = 0;
} measured;

void HandOverAgainstFloor(benchmark::State& state) {
    Suite suite;
    if (!suite.ok()) {
        state.SkipWithError("build the programs, kvdemo and handover_floor first");
        return;
    }
    Pty menu;
    pid_t kv = startOnPty(menu, {suite.work + "programs/kv"}, suite.env);
    if (!menu.readUntilSeen("Back Office Main Menu")) {
        state.SkipWithError("the main menu did not come up");
        return;
    }
    menu.readUntilQuiet(300);
    menu.take();
    // Two rounds to learn what the recipe program's first screen and the way back to the
    // menu send; the second is the steady state the timed rounds repeat.
    std::string firstScreen, backToMenu;
    for (int round = 0; round < 2; ++round) {
        menu.type("a");
        menu.readUntilQuiet(300);
        firstScreen = menu.take();
        menu.type(F1);
        menu.readUntilQuiet(300);
        backToMenu = menu.take();
    }
    if (firstScreen.find("Recipe Maintenance") == std::string::npos || backToMenu.empty()) {
        state.SkipWithError("the recipe program did not answer as expected");
        return;
    }
    const std::string screenEnd = lastBytes(firstScreen, 64), menuEnd = lastBytes(backToMenu, 64);
    // The floor replaces its block and screen files in the same runtime folder.
    const std::string paint = suite.work + "first-screen", block = suite.runtime + "floor-block",
                      screen = suite.runtime + "floor-screen";
    writeFile(paint, firstScreen);
    fs::copy_file(suite.sessionFile("state"), block);
    fs::copy_file(suite.sessionFile("screen"), screen);
    const std::string floorProgram = suite.bench + "handover_floor";

    std::vector<double> handOver, floor;
    for (auto _ : state) {
        auto t0 = Clock::now();
        menu.type("a");
        bool painted = menu.readUntilEnd(screenEnd);
        auto t1 = Clock::now();
        menu.take();
        menu.type(F1);
        bool back = menu.readUntilEnd(menuEnd);
        menu.take();

        Pty pty;
        pid_t pid = startOnPty(pty, {floorProgram, "wait", block, screen, paint}, {});
        bool ready = pty.readUntilSeen("FLOOR-READY");
        pty.take();
        auto t2 = Clock::now();
        pty.type("a");
        bool floorPainted = pty.readUntilEnd(screenEnd);
        auto t3 = Clock::now();
        reap(pty, pid);
        if (!painted || !back || !ready || !floorPainted) {
            state.SkipWithError("a round did not end with the expected screen");
            break;
        }
        double h = std::chrono::duration<double>(t1 - t0).count();
        handOver.push_back(h * 1000);
        floor.push_back(std::chrono::duration<double>(t3 - t2).count() * 1000);
        state.SetIterationTime(h);
    }
    menu.type(F1);  // the menu's exit key ends the suite
    reap(menu, kv);
    if (handOver.empty()) return;
    measured = {median(handOver), median(floor)};
    state.counters["handover_ms"] = measured.handOverMs;
    state.counters["floor_ms"] = measured.floorMs;
    state.counters["ratio"] = measured.handOverMs / measured.floorMs;
}
BENCHMARK(HandOverAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (measured.floorMs > 0)
        std::printf("\nkey to KV0603's first screen %.2f ms, floor %.2f ms, ratio %.2f (goal <= 1.5)\n",
                    measured.handOverMs, measured.floorMs, measured.handOverMs / measured.floorMs);
    benchmark::Shutdown();
    return 0;
}
