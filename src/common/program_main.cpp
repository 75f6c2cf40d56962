#include "common/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "common/error_handler.h"
#include "common/settings.h"
#include "common/state_file.h"
#include "platform/ending_signals.h"
#include "platform/exec_launcher.h"
#include "platform/printer_target.h"
#include "platform/terminal_console.h"

namespace kv {
namespace {

// The terminal console, noting whether the program has shown anything or read a key:
// only a terminal in use is handed over with its screen.
class SessionTerminal final : public TerminalConsole {
public:
    using TerminalConsole::TerminalConsole;
    void refresh() override {
        used_ = true;
        TerminalConsole::refresh();
    }
    bool used() const { return used_; }

protected:
    Key readKey() override {
        used_ = true;
        return TerminalConsole::readKey();
    }
    std::optional<Key> readKeyFor(std::optional<std::chrono::milliseconds> timeout) override {
        used_ = true;
        return TerminalConsole::readKeyFor(timeout);
    }

private:
    bool used_ = false;
};

std::unique_ptr<Clock> clockFor(const Settings& settings) {
    if (settings.today) return std::make_unique<PinnedClock>(*settings.today);
    return std::make_unique<SystemClock>();
}

// A program start that failed goes to the error handler, which names the program to
// start instead (the main menu). Nothing when there is no way on: the menu itself cannot
// be started, or the program was not started within the suite.
std::optional<std::string> afterFailedStart(Context& ctx, const RunError& error, const std::string& failed) {
    if (ctx.state.MenuMarker != 2 || sameNameIgnoringCase(failed, "KV0000")) return std::nullopt;
    try {
        runErrorHandler(ctx, error);
    } catch (const ProgramStart& start) {
        return start.name;
    } catch (const ProgramEnd&) {
    } catch (const RunError&) {
    }
    return std::nullopt;
}

// Runs the program with the terminal; returns its exit status. Every exception leaves
// through here after the console is destroyed, so the terminal is restored first.
int runInTerminal(Program& program, std::string& trouble) {
    PosixFileSystem files;
    Settings settings = loadSettings(SettingsEnvironment::fromProcess(), files);
    std::optional<StateFile> session = StateFile::fromEnvironment();
    const std::string name = program.identity().name;
    if (!session) {
        if (::isatty(2))
            std::fprintf(stderr, "%s: part of the KV back office suite; start the suite with kv (kv --help)\n",
                         name.c_str());
        return 1;
    }
    // However the program ends from here on (a signal or an exception included), the
    // session folder goes with it; a hand-over to the next program keeps it, since the
    // exec ends neither.
    installEndingSignalHandlers();
    if (session->inSessionFolder()) removeFolderOnEnding(session->folder());
    struct EndOfSession {
        const StateFile& session;
        ~EndOfSession() { session.endSession(); }
    } endOfSession{*session};
    std::optional<SharedState> block = session->readBlock();
    std::optional<ScreenGrid> shown = session->readScreen();

    SessionTerminal console(TerminalOptions{settings.sound});
    if (shown) console.adoptScreen(*shown);
    std::unique_ptr<Clock> clock = clockFor(settings);
    std::unique_ptr<Printer> printer = openPrinter(settings.printer, *clock, name, settings.printerTimeout);
    bool live = shown.has_value();
    ExecLauncher launcher(
        files, session->blockPath(),
        [&](const SharedState& state, const ScreenGrid& screen) {
            session->save(state, (live || console.used()) ? &screen : nullptr);
        },
        HandOverHooks{[&] { console.prepareHandOver(); }, [&] { console.cancelHandOver(); }});
    Context ctx(console, *printer, *clock, launcher, files, block.value_or(SharedState{}));

    std::optional<std::string> next = runProgram(ctx, program);
    while (next) {
        try {
            launcher.start(ctx.state.ProgramPath, *next, ctx.state, console.grid());
        } catch (const RunError& error) {
            // A lock kept for the program that could not be started ends with the chain.
            ctx.storeLock.reset();
            std::string failed = *next;
            next = afterFailedStart(ctx, error, failed);
            if (!next) trouble = error.what();
        }
    }
    return trouble.empty() ? 0 : 1;
}

}  // namespace

int programMain(int, char**, Program& program) {
    std::string trouble;
    int status = 1;
    try {
        status = runInTerminal(program, trouble);
    } catch (const std::exception& e) {
        trouble = std::string("unexpected failure: ") + e.what();
    } catch (...) {
        trouble = "unexpected failure";
    }
    if (!trouble.empty()) std::fprintf(stderr, "%s: %s\n", program.identity().name.c_str(), trouble.c_str());
    return status;
}

}  // namespace kv
