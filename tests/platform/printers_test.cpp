#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(SpoolPrinter, AFolderThatCannotBeMadeIsNotReady) {
    TempDir dir;
    dir.write("blocker", "a file where the folder should be");
    FixedClock clock;
    SpoolPrinter printer(dir.file("blocker/printouts/"), clock, "KV0601");
    EXPECT_EQ(failureOf([&] { printer.write("x"); }), failure::DeviceTimeout);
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
    EXPECT_EQ(failureOf([&] { full.line("no room"); }), failure::OutOfPaper);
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

TEST(CommandPrinter, FailuresAreDeviceFaults) {
    CommandPrinter missing("kv-no-such-command -x");
    EXPECT_EQ(failureOf([&] { missing.write("x"); }), failure::DeviceFault);

    CommandPrinter failing("cat /kv/no/such/file");
    // The command may end before or after the line is written: either way the printout
    // fails as a device fault that names the command's exit.
    try {
        failing.line("x");
        failing.endJob();
        ADD_FAILURE() << "a failing command must be reported";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), failure::DeviceFault);
        EXPECT_NE(std::string(e.what()).find("exit status 1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }

    // A command that stops reading: the write fails, the program goes on.
    CommandPrinter quitter("true");
    std::string page(1 << 20, 'x');
    EXPECT_EQ(failureOf([&] {
                  for (int i = 0; i < 8; ++i) quitter.write(page);
                  quitter.endJob();
              }),
              failure::DeviceFault);

    // After a failure the next printout starts the command afresh.
    TempDir dir;
    CommandPrinter again("tee " + dir.file("again"));
    again.line("ok");
    again.endJob();
    EXPECT_EQ(dir.read("again"), "ok\r\n");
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
