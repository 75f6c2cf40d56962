#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/command_printer.h"
#include "platform/file_printer.h"
#include "platform/run_error.h"
#include "platform/spool_printer.h"
#include "support/fixed_clock.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::FixedClock;
using testing::TempDir;

int failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const RunError& e) {
        return e.code();
    }
    return 0;
}

TEST(SpoolPrinter, OnePrintoutPerFileNamedByProgramDateAndTime) {
    TempDir dir;
    FixedClock clock({2026, 12, 22, 10, 30, 5});
    SpoolPrinter printer(dir.path() + "printouts", clock, "KV0603");
    printer.line("QUICK REFERENCE");
    printer.formFeed();
    printer.endJob();
    printer.line("SECOND");
    printer.endJob();
    printer.line("THIRD");
    printer.endJob();
    printer.endJob();  // an empty job makes no file
    EXPECT_EQ(dir.read("printouts/KV0603-20261222-103005.txt"), "QUICK REFERENCE\r\n\f");
    EXPECT_EQ(dir.read("printouts/KV0603-20261222-103005-2.txt"), "SECOND\r\n");
    EXPECT_EQ(dir.read("printouts/KV0603-20261222-103005-3.txt"), "THIRD\r\n");
    EXPECT_FALSE(dir.exists("printouts/KV0603-20261222-103005-4.txt"));
}

TEST(SpoolPrinter, APrintoutAppearsWholeWhenItEnds) {
    TempDir dir;
    FixedClock clock({2026, 12, 22, 10, 30, 5});
    SpoolPrinter printer(dir.path() + "printouts", clock, "KV0603");
    printer.line("HEADING");
    EXPECT_TRUE(printer.jobOpen());
    EXPECT_FALSE(dir.exists("printouts"));  // nothing is handed over before the end
    printer.line("LAST LINE");
    printer.endJob();
    EXPECT_EQ(dir.read("printouts/KV0603-20261222-103005.txt"), "HEADING\r\nLAST LINE\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("printouts")),
                            std::filesystem::directory_iterator()),
              1);  // no hidden file left behind
}

TEST(SpoolPrinter, AFolderThatCannotBeMadeIsNotReadyAndTheJobIsAskedForAgain) {
    TempDir dir;
    dir.write("blocker", "a file where the folder should be");
    FixedClock clock({2026, 12, 22, 10, 30, 5});
    SpoolPrinter printer(dir.file("blocker/printouts/"), clock, "KV0601");
    printer.line("REPORT");
    EXPECT_EQ(failureOf([&] { printer.endJob(); }), failure::DeviceTimeout);
    EXPECT_FALSE(printer.jobOpen());  // without an answer the job is given up

    // With an answer: asked once, the folder made meanwhile, the whole job written.
    int asked = 0;
    printer.setNotReadyAnswer([&](const RunError&) {
        ++asked;
        ::unlink(dir.file("blocker").c_str());
    });
    printer.line("REPORT");
    printer.endJob();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dir.read("blocker/printouts/KV0601-20261222-103005.txt"), "REPORT\r\n");
}

TEST(FilePrinter, AppendsEveryPrintoutAndReportsAMissingDevice) {
    TempDir dir;
    FilePrinter printer(dir.file("lpt1"));
    printer.line("one");
    printer.endJob();
    printer.line("two");
    printer.endJob();
    EXPECT_EQ(dir.read("lpt1"), "one\r\ntwo\r\n");

    FilePrinter unplugged("/dev/kv-no-such-printer");
    EXPECT_EQ(failureOf([&] { unplugged.write("x"); }), failure::DeviceTimeout);
    struct stat st{};
    EXPECT_NE(::stat("/dev/kv-no-such-printer", &st), 0);  // no plain file made in its place

    FilePrinter full("/dev/full");
    EXPECT_EQ(failureOf([&] {
                  full.line("no room");
                  full.endJob();
              }),
              failure::OutOfPaper);
}

// A device that stops taking bytes in the middle of a report (a pipe nobody reads): the
// printer is not ready after the timeout, and when the caller sends the failed piece
// again once the device answers, printing goes on from there: every byte once, in order.
TEST(FilePrinter, ADeviceThatStopsAnsweringGoesOnWithThePieceThatFailed) {
    TempDir dir;
    std::string device = dir.file("lp0");
    ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    int reader = ::open(device.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto drain = [&] {
        std::string got;
        char buf[65536];
        for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;) got.append(buf, static_cast<std::size_t>(n));
        return got;
    };

    FilePrinter printer(device, std::chrono::milliseconds(100));
    std::string expected, printed;
    int failures = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string piece = "LINE " + std::to_string(i) + std::string(60, '.') + "\r\n";
        expected += piece;
        for (;;) {
            int code = failureOf([&] { printer.write(piece); });
            if (code == 0) break;
            EXPECT_EQ(code, failure::DeviceTimeout);
            ++failures;
            printed += drain();  // the printer answers again
        }
    }
    // The rest goes out at the end; when the device is full there, the operator is asked.
    printer.setNotReadyAnswer([&](const RunError&) { printed += drain(); });
    printer.endJob();
    printed += drain();
    ::close(reader);
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(printed == expected) << printed.size() << " bytes printed of " << expected.size();
}

TEST(CommandPrinter, PipesEachPrintoutIntoOneRun) {
    TempDir dir;
    CommandPrinter printer("tee -a '" + dir.file("out put") + "'");
    printer.line("first");
    printer.endJob();
    printer.line("second");
    printer.endJob();
    EXPECT_EQ(dir.read("out put"), "first\r\nsecond\r\n");
}

// A print command that fails, or does not answer, as its first argument says, the first
// time it runs; later runs print what they get, appended to the file named second. Its
// third argument is a file that counts the runs.
const char* const TestPrinterScript = R"(#!/bin/sh
out=$2 runs=$3
n=$(cat "$runs" 2>/dev/null || echo 0)
echo $((n + 1)) > "$runs"
if [ "$n" -gt 0 ]; then exec cat >> "$out"; fi
case $1 in
  start) echo "printer is off line" >&2; exit 4 ;;
  middle) head -c 1000 > /dev/null; echo "paper jam" >&2; exit 2 ;;
  end) cat > /dev/null; echo "queue refused the job" >&2; exit 1 ;;
  deaf) sleep 30 ;;
  hang) cat > /dev/null; sleep 30 & echo $! > "$runs.sleeper"; wait ;;
esac
)";

struct ScriptedCommand {
    TempDir dir;
    std::string line(const std::string& mode) {
        dir.write("printer.sh", TestPrinterScript);
        ::chmod(dir.file("printer.sh").c_str(), 0755);
        return dir.file("printer.sh") + " " + mode + " " + dir.file("out") + " " + dir.file("runs");
    }
    std::string printed() const { return dir.exists("out") ? dir.read("out") : "<nothing>"; }
    int runs() const { return dir.exists("runs") ? std::stoi(dir.read("runs")) : 0; }
};

// A report of 200 KiB, more than a pipe holds, so that a command which stops reading in
// the middle is seen stopping.
std::string bigReport() {
    std::string report;
    for (int i = 0; report.size() < 200 * 1024; ++i) report += "RECIPE " + std::to_string(i) + std::string(70, '-') + "\r\n";
    return report + "\f";
}

TEST(CommandPrinter, AFailureAnywhereSendsTheWholeJobAgainOnTheAnswer) {
    // The timeout is short only where it is what fails, so that a slow machine does not
    // make a failure of its own.
    struct Case {
        const char* mode;
        int code;
        const char* message;
        int timeoutMs;
    } cases[] = {
        {"start", failure::DeviceFault, "exit status 4: printer is off line", 10'000},
        {"middle", failure::DeviceFault, "exit status 2: paper jam", 10'000},
        {"end", failure::DeviceFault, "exit status 1: queue refused the job", 10'000},
        {"deaf", failure::DeviceTimeout, "takes no more of the printout", 1'000},
        {"hang", failure::DeviceTimeout, "does not end", 1'000},
    };
    const std::string report = bigReport();
    for (const Case& c : cases) {
        ScriptedCommand cmd;
        CommandPrinter printer(cmd.line(c.mode), std::chrono::milliseconds(c.timeoutMs));
        std::vector<std::string> asked;
        printer.setNotReadyAnswer([&](const RunError& e) {
            EXPECT_EQ(e.code(), c.code) << c.mode;
            asked.push_back(e.what());
        });
        auto started = std::chrono::steady_clock::now();
        printer.write(report);
        printer.endJob();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.mode;
        ASSERT_EQ(asked.size(), 1u) << c.mode;
        EXPECT_NE(asked[0].find(c.message), std::string::npos) << c.mode << ": " << asked[0];
        EXPECT_EQ(cmd.runs(), 2) << c.mode;
        EXPECT_TRUE(cmd.printed() == report) << c.mode << ": " << cmd.printed().size() << " bytes";
    }
}

TEST(CommandPrinter, ACommandThatDoesNotAnswerIsStoppedWithAllItStarted) {
    ScriptedCommand cmd;
    CommandPrinter printer(cmd.line("hang"), std::chrono::milliseconds(200));
    printer.line("REPORT");
    EXPECT_EQ(failureOf([&] { printer.endJob(); }), failure::DeviceTimeout);
    EXPECT_FALSE(printer.jobOpen());
    pid_t sleeper = std::stoi(cmd.dir.read("runs.sleeper"));
    // Gone, or a zombie waiting for its new parent to collect it: a killed process takes
    // a moment to end, so it is given up to two seconds.
    auto stopped = [&] {
        std::ifstream stat("/proc/" + std::to_string(sleeper) + "/stat");
        std::string pid, name, state;
        return !(stat >> pid >> name >> state) || state == "Z";
    };
    for (int i = 0; i < 200 && !stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(stopped());
}

TEST(CommandPrinter, ACommandThatCannotBeStartedIsADeviceFault) {
    CommandPrinter missing("kv-no-such-command -x");
    missing.write("x");
    EXPECT_EQ(failureOf([&] { missing.endJob(); }), failure::DeviceFault);
    CommandPrinter none("");
    none.write("x");
    EXPECT_EQ(failureOf([&] { none.endJob(); }), failure::DeviceFault);
    // An empty printout runs nothing at all.
    EXPECT_EQ(failureOf([&] { missing.endJob(); }), 0);
}

TEST(CommandPrinter, WordsAreSplitWithoutAShell) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"lp -d office", {"lp", "-d", "office"}},
        {"  lp   -d\toffice  ", {"lp", "-d", "office"}},
        {"lp -d \"front office\"", {"lp", "-d", "front office"}},
        {"lp -t 'Recipe list' -o 'cpi=17'", {"lp", "-t", "Recipe list", "-o", "cpi=17"}},
        {"lp a\\ b \"say \\\"hi\\\"\"", {"lp", "a b", "say \"hi\""}},
        {"lp ; rm -rf / $HOME", {"lp", ";", "rm", "-rf", "/", "$HOME"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto words = splitCommandWords(c.line);
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
    EXPECT_FALSE(splitCommandWords("lp -d \"open"));
}

}  // namespace
}  // namespace kv
