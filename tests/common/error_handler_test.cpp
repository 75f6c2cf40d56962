/*
 * Exercises what happens when a program run by runProgram fails. An ordinary failure gets a log
 * line and a screen that waits for Enter, a printer failure gets a dialog that offers another try
 * or the way back to the menu, and an illegal function call can be made to end just its own step.
 * The tests put their work in a Probe, run it in a harness with scripted keys, then read the
 * screen, the logs and the printer. Keys and printer failures have to be set up before the run
 * that uses them.
 */
#include "common/error_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/beep.h"
#include "common/error_log.h"
#include "common/suite_log.h"
#include "support/current_folder_file_system.h"
#include "platform/command_printer.h"
#include "support/harness.h"
#include "support/memory_printer.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::CurrentFolderFileSystem;
using testing::Harness;
using testing::ScriptExhausted;
using testing::Tone;

TEST(ErrorLog, LineHasItsFixedColumns) {
    struct Case {
        const char* program;
        int code;
        int location;
        DateTime when;
        const char* line;
    } cases[] = {
        {"KV0603", 61, 123, {2026, 12, 22, 10, 30, 0},
         "PROG KV0603    ERROR   61  LINE    123  DATE  12-22-2026  TIME  10:30:00"},
        {"KV0800", 100, 10000, {1999, 1, 2, 3, 4, 5},
         "PROG KV0800    ERROR  100  LINE  10000  DATE  01-02-1999  TIME  03:04:05"},
        {"KV0520", 5, 0, {2030, 7, 9, 23, 59, 59},
         "PROG KV0520    ERROR    5  LINE      0  DATE  07-09-2030  TIME  23:59:59"},
        // Wider than its field: written whole after "%", the rest moves right.
        {"KVLONGNAME", 1000, 123456, {2026, 12, 22, 10, 30, 0},
         "PROG KVLONGNA  ERROR  %1000  LINE  %123456  DATE  12-22-2026  TIME  10:30:00"},
    };
    // Name and numbers overflow differently: KVLONGNAME is cut to the eight characters of its
    // field, while 1000 and 123456 keep their digits and push the later columns to the right.
    for (const Case& c : cases) EXPECT_EQ(errorLogLine(c.program, c.code, c.location, c.when), c.line) << c.line;
    std::string line = errorLogLine("KV0603", 61, 123, {2026, 12, 22, 10, 30, 0});
    // The fields add up to 72: the name ends at 13, the code at 25, the line at 38, the date at 56
    // and the time at 72.
    ASSERT_EQ(line.size(), 72u);
    EXPECT_EQ(line.substr(5, 8), "KV0603  ");   // columns 6-13
    EXPECT_EQ(line.substr(22, 3), " 61");       // columns 23-25
    EXPECT_EQ(line.substr(33, 5), "  123");     // columns 34-38
    EXPECT_EQ(line.substr(46, 10), "12-22-2026");
    EXPECT_EQ(line.substr(64, 8), "10:30:00");
}

// A program whose work is a test's lambda.
class Probe : public Program {
public:
    Probe(std::string name, std::function<void(Context&)> work) : name_(std::move(name)), work_(std::move(work)) {}
    ProgramIdentity identity() const override { return {name_, "1.0:001"}; }
    void run(Context& ctx) override { work_(ctx); }

private:
    std::string name_;
    std::function<void(Context&)> work_;
};

// A harness whose current directory is its temporary folder.
struct LogHarness {
    // Has to stay the first member: files and ctx below are built from its folder and its devices.
    Harness h;
    CurrentFolderFileSystem files{h.dir.path()};
    // A context of its own instead of the harness's, so that a log opened by its bare name lands
    // in the temporary folder, where log() looks for it.
    Context ctx{h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path())};

    // Gives the name of the program to run next, KV0000 being the menu. When the keys run out, the
    // marker text comes back instead, which lets a test look at a screen that is still waiting.
    std::optional<std::string> run(Program& p) {
        try {
            return runProgram(ctx, p);
        } catch (const ScriptExhausted&) {
            return "<script exhausted>";
        }
    }
    std::string log() const { return h.dir.exists(ErrorLogName) ? h.dir.read(ErrorLogName) : "<none>"; }
};

TEST(ErrorHandler, LogsShowsAndReturnsToTheMenuAfterEnter) {
    LogHarness t;
    int line = 0;
    // The assignment and the throw share one source line on purpose: the failure reports the line
    // it was raised on, and `line` must hold the same number. Splitting them breaks the
    // comparisons below.
    Probe p("KV0603", [&](Context&) { line = __LINE__; throw RunError(failure::DiskFull, "disk full"); });
    t.h.type("x<F1><Esc>");
    EXPECT_EQ(t.run(p), "<script exhausted>");  // only Enter leaves the failure screen
    std::string lineText = std::to_string(line);
    EXPECT_EQ(t.h.console.trimmedRow(1),
              "PROG. KV0603 ERROR # 61  LINE# " + lineText + "  TIME 10:30:00 DATE 12-22-2026");
    EXPECT_EQ(t.h.console.trimmedRow(2), "");
    EXPECT_EQ(t.h.console.trimmedRow(3), "PRESS <ENTER> TO CONTINUE...");
    // The run above ended while the screen still waited, so the log line must be written before
    // Enter is pressed.
    EXPECT_EQ(t.log(), errorLogLine("KV0603", 61, line, {2026, 12, 22, 10, 30, 0}) + "\r\n");

    LogHarness u;
    u.h.type("<Enter>");
    EXPECT_EQ(u.run(p), "KV0000");
    // 25 line ends and nothing else: the failure screen is cleared before the menu takes over.
    EXPECT_EQ(u.h.console.screenText(), std::string(25, '\n'));
    EXPECT_NE(u.log().find("ERROR   61"), std::string::npos);
}

TEST(ErrorHandler, AFileFailureShowsTheFileAndTheReasonAndLogsTheDetail) {
    // The folder is 76 characters and the whole path 86. Row 5 may hold 79: 3 for the dots, 27 for
    // the colon and the reason, which leaves 49 for the end of the path.
    const std::string longFolder = "/srv/" + std::string(70, 'd') + "/";
    const struct {
        std::string path;
        std::string row5;
    } cases[] = {
        {"/srv/kv/data/kvdpaydt.1", "/srv/kv/data/kvdpaydt.1: No such file or directory"},
        // Too long for the row: the path gives way from its left.
        {longFolder + "kvdpaydt.1",
         "..." + (longFolder + "kvdpaydt.1").substr(longFolder.size() + 10 - 49) + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        LogHarness t;
        int line = 0;
        Probe p("KV0520", [&](Context&) {
            const std::string what = "cannot open " + c.path + ": No such file or directory";
            line = __LINE__ + 1;  // the failure's own place
            // The path and the reason are passed separately as well as inside the full text,
            // because the screen shortens the path alone, while the suite log keeps the full text.
            throw RunError(53, what, c.path, "No such file or directory");
        });
        EXPECT_EQ(t.run(p), "<script exhausted>");  // the failure screen waits for Enter
        std::string row5 = t.h.console.trimmedRow(5);
        EXPECT_EQ(row5, c.row5);
        EXPECT_EQ(t.h.console.trimmedRow(4), "");
        EXPECT_LE(row5.size(), 79u);
        // KVDELOG keeps its fixed format even for a file failure; the path and the reason go to
        // the suite log.
        EXPECT_EQ(t.log(), errorLogLine("KV0520", 53, line, {2026, 12, 22, 10, 30, 0}) + "\r\n");
        std::string suiteLog = t.h.dir.read(SuiteLogName);
        EXPECT_EQ(suiteLog.rfind("2026-12-22 10:30:00 KV0520 error 53 at line " + std::to_string(line) + " of ", 0), 0u)
            << suiteLog;
        EXPECT_NE(suiteLog.find(": cannot open " + c.path + ": No such file or directory\n"), std::string::npos);
    }
}

TEST(ErrorHandler, TwoFailuresInTwoProgramsGiveTwoLinesOldestFirst) {
    LogHarness t;
    t.h.dir.write("kvdelog", "PROG EARLIER\r\n");  // an existing log, whatever its spelling
    Probe first("KV0603", [](Context&) { throw RunError(53, "file not found"); });
    Probe second("KV0520", [](Context&) { throw RunError(6, "overflow"); });
    t.h.type("<Enter><Enter>");
    EXPECT_EQ(t.run(first), "KV0000");
    // Moves the clock between the runs, so that the second line can be told by its own date and
    // time.
    t.h.clock.set({2026, 12, 23, 8, 5, 9});
    EXPECT_EQ(t.run(second), "KV0000");
    std::string log = t.h.dir.read("kvdelog");
    // The new lines must join the log found under its lower-case name, not start a second file
    // beside it.
    EXPECT_FALSE(t.h.dir.exists("KVDELOG"));
    size_t a = log.find("PROG KV0603    ERROR   53"), b = log.find("PROG KV0520    ERROR    6");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(log.rfind("PROG EARLIER\r\n", 0), 0u);
    EXPECT_LT(a, b);
    EXPECT_NE(log.find("DATE  12-23-2026  TIME  08:05:09\r\n"), std::string::npos);
}

TEST(ErrorHandler, ALogThatCannotBeWrittenDoesNotStopIt) {
    Probe p("KV0610", [](Context&) { throw RunError(75, "access"); });
    // Without keys the run stops at the failure screen, whose text can then be checked; with Enter
    // it must get back to the menu.
    for (const char* keys : {"", "<Enter>"}) {
        LogHarness t;
        ASSERT_EQ(::mkdir(t.h.dir.file(ErrorLogName).c_str(), 0755), 0);  // in the way of the log
        t.h.type(keys);
        if (*keys) {
            EXPECT_EQ(t.run(p), "KV0000");
        } else {
            EXPECT_EQ(t.run(p), "<script exhausted>");
            EXPECT_TRUE(t.h.console.row(1).starts_with("PROG. KV0610 ERROR # 75  LINE#"));
            EXPECT_EQ(t.h.console.trimmedRow(3), "PRESS <ENTER> TO CONTINUE...");
        }
    }
}

// A report of three lines, each its own printing step, and one step printing all three.
void reportLineByLine(Context& ctx) {
    // With a step for each line, a retry repeats no line that has already gone out.
    for (const char* line : {"LINE 1", "LINE 2", "LINE 3"}) printingStep(ctx, [&] { ctx.printer.line(line); });
}
void reportInOneStep(Context& ctx) {
    // A retry runs this whole lambda again, including lines that were printed before the failure.
    printingStep(ctx, [&] {
        for (const char* line : {"LINE 1", "LINE 2", "LINE 3"}) ctx.printer.line(line);
    });
}

TEST(PrinterDialog, PrinterOffThenOnRetriesTheStepAndPrintingContinues) {
    struct Case {
        void (*report)(Context&);
        std::vector<std::string> printed;
    } cases[] = {
        {reportLineByLine, {"LINE 1", "LINE 2", "LINE 3"}},           // goes on with the line that failed
        {reportInOneStep, {"LINE 1", "LINE 1", "LINE 2", "LINE 3"}},  // the whole step again
    };
    for (const Case& c : cases) {
        LogHarness t;
        t.h.printer.failWrites(1, failure::OutOfPaper, 2);  // "LINE 1" and its line end go out
        bool finished = false;
        Probe p("KV0603", [&](Context& ctx) {
            c.report(ctx);
            finished = true;
            // Leaves the program from here, so `finished` has to be set before it.
            exitToMenu(ctx);
        });
        t.h.type("<idle 2>x<Enter>");
        EXPECT_EQ(t.run(p), "KV0000");
        EXPECT_TRUE(finished);
        EXPECT_EQ(t.h.printer.lines(), c.printed);
        EXPECT_EQ(t.log(), "<none>");
        // Why the printer was not ready is kept in the suite's own log, not in KVDELOG.
        EXPECT_NE(t.h.dir.read(SuiteLogName).find("KV0603 printer not ready (error 27): "), std::string::npos);
        // One beep for every round without an answer: two idle rounds and the x.
        EXPECT_EQ(t.h.console.tones(), std::vector<Tone>(3, Tone{ShortBeepHz, ShortBeepTicks}));
    }
}

TEST(PrinterDialog, ShowsItsPromptAndTheHelpLinesAndKeepsWaiting) {
    LogHarness t;
    // Far more failures than the script has answers, so the printer stays not ready throughout.
    t.h.printer.failWrites(100);
    Probe p("KV0603", reportInOneStep);
    t.h.type("<F2><idle 1>");
    EXPECT_EQ(t.run(p), "<script exhausted>");
    EXPECT_EQ(t.h.console.screenText(),
              "* * * P R I N T E R   N O T   R E A D Y * * *\n"
              "\n"
              "PRESS <ENTER> WHEN READY OR [F1] TO EXIT THIS SECTION...\n"
              "\n"
              "PLEASE CONSULT YOUR OPERATORS MANUAL\n"
              "FOR HELP...\n" +
                  std::string(19, '\n'));
    // One beep for F2, which is no answer to this dialog, and one for the idle round.
    EXPECT_EQ(t.h.console.tones().size(), 2u);
}

TEST(PrinterDialog, F1ReturnsToTheMenuWithoutALogLine) {
    LogHarness t;
    t.h.printer.failWrites(100, failure::DeviceFault);
    bool after = false;
    Probe p("KV0603", [&](Context& ctx) {
        reportInOneStep(ctx);
        // Must not be reached: F1 leaves the whole program, not just the printing step.
        after = true;
    });
    t.h.type("<idle 3><F1>");
    EXPECT_EQ(t.run(p), "KV0000");
    EXPECT_FALSE(after);
    EXPECT_EQ(t.log(), "<none>");
    EXPECT_EQ(t.h.console.screenText(), std::string(25, '\n'));
    EXPECT_TRUE(t.h.printer.output().empty());
}

TEST(PrinterDialog, AFailureOutsideAPrintingStepShowsTheDialogAndReturnsToTheMenu) {
    for (const char* answer : {"<Enter>", "<F1>"}) {
        LogHarness t;
        t.h.printer.failWrites(1, failure::DeviceTimeout);
        Probe p("KV0810", [](Context& ctx) { ctx.printer.line("LINE 1"); });
        t.h.type(answer);
        EXPECT_EQ(t.run(p), "KV0000") << answer;
        EXPECT_EQ(t.log(), "<none>") << answer;
    }
}

TEST(PrinterDialog, OtherFailuresInAPrintingStepGoToTheHandler) {
    LogHarness t;
    int runs = 0;
    Probe p("KV0620", [&](Context& ctx) {
        printingStep(ctx, [&] {
            ++runs;
            throw RunError(failure::Overflow, "overflow");
        });
    });
    // This Enter answers the failure screen, not the printer dialog: an overflow is no printer
    // failure, so the step runs once and is logged.
    t.h.type("<Enter>");
    EXPECT_EQ(t.run(p), "KV0000");
    EXPECT_EQ(runs, 1);
    EXPECT_NE(t.log().find("PROG KV0620    ERROR    6"), std::string::npos);
}

TEST(IllegalFunctionCall, IsIgnoredAndTheProgramGoesOnAfterTheStep) {
    LogHarness t;
    std::vector<std::string> done;
    Probe p("KV0603", [&](Context& ctx) {
        // False means that the step was cut short by the illegal call. What it did before that
        // stays done, as "before" in the list shows.
        bool completed = ignoringIllegalFunctionCall(ctx, [&] {
            done.push_back("before");
            throw RunError(failure::IllegalFunctionCall, "bad argument");
        });
        done.push_back(completed ? "completed" : "given up");
        EXPECT_TRUE(ignoringIllegalFunctionCall([&] { done.push_back("next step"); }));
        // Any other failure passes through to the handler, so "never" is not added and error 53 is
        // logged.
        ignoringIllegalFunctionCall([] { throw RunError(failure::FileNotFound, "gone"); });
        done.push_back("never");
    });
    t.h.type("<Enter>");
    EXPECT_EQ(t.run(p), "KV0000");
    EXPECT_EQ(done, (std::vector<std::string>{"before", "given up", "next step"}));
    EXPECT_NE(t.log().find("ERROR   53"), std::string::npos);
}

// A context over a printer that prints whole jobs: the memory double, or a real command.
template <typename JobPrinterType>
struct JobHarness {
    Harness h;
    CurrentFolderFileSystem files{h.dir.path()};
    JobPrinterType printer;
    Context ctx;

    // The arguments go on to the printer's constructor. Members are built in the order of their
    // declaration, so `printer` and `files` must stand before `ctx`, which is made from them.
    template <typename... Args>
    explicit JobHarness(Args&&... args)
        : printer(std::forward<Args>(args)...),
          ctx(h.console, printer, h.clock, h.launcher, files, testing::menuState(h.dir.path())) {}

    std::optional<std::string> run(Program& p) {
        try {
            return runProgram(ctx, p);
        } catch (const ScriptExhausted&) {
            return "<script exhausted>";
        }
    }
};

const std::string ThreeLines = "LINE 1\r\nLINE 2\r\nLINE 3\r\n\f";

// A report as the programs print it: line by line, each piece its own printing step (as
// the recipe reports), or all in one step, then the end of the printout.
void reportThenEnd(Context& ctx) {
    reportLineByLine(ctx);
    printingStep(ctx, [&] { ctx.printer.formFeed(); });
    // Ending the job stands outside a printing step here, yet Enter in the dialog must still send
    // the job again and let the report carry on.
    ctx.printer.endJob();
}
void reportAndEndInOneStep(Context& ctx) {
    printingStep(ctx, [&] {
        for (const char* line : {"LINE 1", "LINE 2", "LINE 3"}) ctx.printer.line(line);
        ctx.printer.formFeed();
        // Here a failed delivery happens inside the step that also prints the lines. The retry
        // must still leave one copy of them in the printout, unlike the line printer above.
        ctx.printer.endJob();
    });
}

TEST(WholePrintout, EnterSendsTheWholeJobAgainAndF1GivesItUp) {
    struct Case {
        void (*report)(Context&);
        const char* keys;
        std::vector<std::string> printouts;
        bool finished;
    } cases[] = {
        {reportThenEnd, "<idle 1><Enter><Enter>", {ThreeLines}, true},
        {reportAndEndInOneStep, "<Enter><Enter>", {ThreeLines}, true},
        {reportThenEnd, "<Enter><F1>", {}, false},
        {reportAndEndInOneStep, "<F1>", {}, false},
    };
    for (const Case& c : cases) {
        JobHarness<testing::MemoryJobPrinter> t;
        // The first two deliveries fail and the third would succeed: two Enters print the job,
        // while F1 at either dialog gives it up.
        t.printer.failDeliveries(2, failure::DeviceFault);
        bool finished = false;
        Probe p("KV0603", [&](Context& ctx) {
            c.report(ctx);
            finished = true;
            exitToMenu(ctx);
        });
        t.h.type(c.keys);
        EXPECT_EQ(t.run(p), "KV0000") << c.keys;
        EXPECT_EQ(finished, c.finished) << c.keys;
        EXPECT_EQ(t.printer.printouts(), c.printouts) << c.keys;
        // Whether printed or given up, the job must be closed, or its text would still be there
        // when the next printout begins.
        EXPECT_FALSE(t.printer.jobOpen()) << c.keys;
        EXPECT_FALSE(t.h.dir.exists(ErrorLogName)) << c.keys;
    }
}

TEST(WholePrintout, APrintoutLeftOpenIsPrintedAtTheEndAndOneCutShortByAFailureIsNot) {
    JobHarness<testing::MemoryJobPrinter> t;
    Probe forgets("KV0603", [](Context& ctx) {
        // No endJob follows, so the delivery has to come from the end of the run.
        ctx.printer.line("NEVER ENDED");
        exitToMenu(ctx);
    });
    EXPECT_EQ(t.run(forgets), "KV0000");
    EXPECT_EQ(t.printer.printouts(), std::vector<std::string>{"NEVER ENDED\r\n"});

    // At the end the printer may be not ready too: F1 there gives it up.
    t.printer.failDeliveries(1);
    t.h.type("<F1>");
    EXPECT_EQ(t.run(forgets), "KV0000");
    EXPECT_EQ(t.printer.printouts().size(), 1u);

    Probe fails("KV0603", [](Context& ctx) {
        ctx.printer.line("HALF A REPORT");
        throw RunError(failure::FileNotFound, "gone");
    });
    // For the failure screen; no printer dialog comes up, since the half report is dropped without
    // being sent.
    t.h.type("<Enter>");
    EXPECT_EQ(t.run(fails), "KV0000");
    EXPECT_EQ(t.printer.printouts().size(), 1u);
    // One delivery that worked and one that failed, both from `forgets`; the failed program added
    // none.
    EXPECT_EQ(t.printer.tries(), 2);
    EXPECT_TRUE(t.h.dir.exists(ErrorLogName));
}

// A real print command that does not end after taking the report: after the printer
// timeout the dialog is up and answers at once; F1 goes back to the menu with nothing
// printed, Enter sends the whole report to a second run, which prints it.
TEST(WholePrintout, TheDialogAnswersWhileTheCommandDoesNotEnd) {
    for (const char* answer : {"<F1>", "<Enter>"}) {
        testing::TempDir scripts;
        // The second argument names a marker file. The first run finds none, creates it, swallows
        // the report and sleeps; a second run finds it and appends the report to the file named
        // first.
        scripts.write("printer.sh",
                      "#!/bin/sh\n"
                      "if [ -e \"$2\" ]; then exec cat >> \"$1\"; fi\n"
                      ": > \"$2\"; cat > /dev/null; sleep 30\n");
        ::chmod(scripts.file("printer.sh").c_str(), 0755);
        // The one-second limit runs out long before the script's sleep of 30 seconds, and that is
        // what brings up the dialog.
        JobHarness<CommandPrinter> t(scripts.file("printer.sh") + " " + scripts.file("out") + " " + scripts.file("ran"),
                                     std::chrono::milliseconds(1000));
        Probe p("KV0603", [](Context& ctx) {
            reportThenEnd(ctx);
            exitToMenu(ctx);
        });
        t.h.type(answer);
        auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(t.run(p), "KV0000") << answer;
        // Five seconds leave room for the timeout and a second run, but not for waiting until the
        // sleeping command ends.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << answer;
        if (std::string(answer) == "<F1>") {
            EXPECT_FALSE(scripts.exists("out"));
        } else {
            // The script appends, so an exact match also shows that the report arrived once.
            EXPECT_EQ(scripts.read("out"), ThreeLines);
        }
    }
}

}  // namespace
}  // namespace kv
