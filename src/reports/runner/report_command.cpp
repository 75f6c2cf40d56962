/*
 * Runs the report runner either as a screen program or, when arguments are given, as a single
 * command for scripts. reportRunnerMain makes that choice; parseReportCommand checks the arguments
 * before any settings are read, and runReportCommand builds a context around a console without a
 * screen, prepares the report and sends it to one destination. Messages go to standard error,
 * which keeps standard output free for the report itself. The exit code is 0 for success, 1 for a
 * report that failed and 2 for wrong arguments.
 */
#include "reports/runner/report_command.h"

#include <cstdio>

#include "common/program_main.h"
#include "common/settings.h"
#include "common/suite_block.h"
#include "platform/headless_console.h"
#include "platform/launcher.h"
#include "platform/run_error.h"
#include "reports/runner/report_job.h"
#include "reports/runner/report_runner_program.h"
#include "store/store_access.h"

namespace kv {
namespace {

// A script's run starts no other program.
class NoLauncher final : public Launcher {
public:
    // The throw unwinds to runReportCommand, which prints the text and ends with exit code 1.
    void start(const std::string&, const std::string& name, const SharedState&, const ScreenGrid&) override {
        throw RunError(53, name + " is not started from a script");
    }
};

// A date in the settings replaces the system's, so runs can be repeated as of the same day.
std::unique_ptr<Clock> clockFor(const Settings& settings) {
    if (settings.today) return std::make_unique<PinnedClock>(*settings.today);
    return std::make_unique<SystemClock>();
}

// Returns the exit code, so a caller can report and end in one statement.
int fail(const std::string& text) {
    std::fprintf(stderr, "kvrun: %s\n", text.c_str());
    return 1;
}

bool writeOutput(FileSystem& files, const std::string& target, const std::string& bytes) {
    if (target != "-") {
        files.replaceContent(target, bytes);
        return true;
    }
    // Output is buffered, so a full disk or closed pipe may show up only at the flush; checking
    // the count of bytes alone would miss it.
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

}  // namespace

// Reads options in pairs of name and value. A repeated option keeps its last value, and nothing
// but the report name is required.
std::optional<ReportCommand> parseReportCommand(const std::vector<std::string>& args, std::string& error) {
    ReportCommand c;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            // An empty value counts as missing. This keeps an empty `store` free to mean that no
            // store was asked for.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            // Steps over the value so that the loop does not take it for an option.
            return args[++i];
        };
        std::optional<std::string> v;
        if (a == "--report") {
            if (!(v = value("a report name"))) return std::nullopt;
            c.name = *v;
        } else if (a == "--store") {
            if (!(v = value("a store number"))) return std::nullopt;
            c.store = *v;
        } else if (a == "--output") {
            if (!(v = value("a file, or - for standard output"))) return std::nullopt;
            c.output = *v;
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    if (c.name.empty()) {
        error = "no report named: --report NAME";
        return std::nullopt;
    }
    return c;
}

int runReportCommand(const ReportCommand& command) {
    PosixFileSystem files;
    Settings settings = loadSettings(SettingsEnvironment::fromProcess(), files);
    // Without a store number the first store of the settings is used.
    const StoreEntry* store = command.store.empty() ? &settings.stores.front() : storeNumbered(settings, command.store);
    if (!store) return fail("the settings list no store " + command.store);
    std::unique_ptr<Clock> clock = clockFor(settings);
    std::unique_ptr<Printer> printer = openPrinter(settings.printer, *clock, "KVRUN");
    HeadlessConsole console;
    NoLauncher launcher;
    SharedState state;
    fillSuiteBlock(state, settings, *store);
    Context ctx(console, *printer, *clock, launcher, files, state);
    try {
        // The store is held before the report is prepared, so that its data is read under the
        // hold.
        holdStoreForReading(ctx);
        std::string message;
        auto prepared = prepareReport(ctx, command.name, {}, message);
        if (!prepared) return fail(message);
        // A given output comes first and takes the bytes of either kind of report. Otherwise a
        // report that is not comma-separated goes to the printer, and a comma-separated one is
        // delivered using the data and report folders.
        if (command.output) {
            if (!writeOutput(files, *command.output, prepared->output.bytes)) return fail("standard output cannot be written");
            message = reportSummary(*prepared, *command.output == "-" ? "written to standard output" : "written to " + *command.output);
        } else if (!prepared->definition.commaSeparated()) {
            printer->write(prepared->output.bytes);
            printer->endJob();
            message = reportSummary(*prepared, "printed");
        } else if (!deliverReport(ctx, *prepared, {settings.dataFolder, settings.reportFolder}, message)) {
            return fail(message);
        }
        // Goes to standard error even on success, or the summary would end up inside a report
        // written with `--output -`.
        std::fprintf(stderr, "kvrun: %s\n", message.c_str());
        return 0;
    } catch (const RunError& e) {
        return fail(e.what());
    } catch (const ProgramStart&) {
        return fail("the report could not be delivered");
    } catch (const ProgramEnd&) {
        return fail("the report could not be delivered");
    }
}

int reportRunnerMain(int argc, char** argv, const ProgramsByName& held) {
    // Without arguments the interactive program runs, and `held` goes on to programMain; the
    // command path makes no use of it.
    if (argc <= 1) {
        PosixFileSystem files;
        ReportRunnerProgram program(loadSettings(SettingsEnvironment::fromProcess(), files).reportFolder);
        return programMain(argc, argv, program, held);
    }
    std::string error;
    // Starts at 1 because `argv[0]` is the program's own name.
    auto command = parseReportCommand(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!command) {
        std::fprintf(stderr, "kvrun: %s (kvrun --report NAME [--store N] [--output FILE|-])\n", error.c_str());
        return 2;
    }
    return runReportCommand(*command);
}

}  // namespace kv
