#include "common/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "common/error_handler.h"
#include "common/settings.h"
#include "common/state_file.h"
#include "common/store_lock.h"
#include "platform/ending_signals.h"
#include "platform/exec_launcher.h"
#include "platform/printer_target.h"
#include "platform/process.h"
#include "platform/real_path.h"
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

// The program that starting the file at `path` would run, when that file is this very
// binary and the binary holds it: named as the binary picks its program at start, by the
// file's own name (links followed), else by the name it is started by.
std::unique_ptr<Program> programOfThisBinary(const std::string& path, const ProgramsByName& held) {
    // A file this user may not run is not started here either: the exec refuses it.
    if (!held || !isProgramFile(path) || !isRunningProgramFile(path)) return nullptr;
    if (auto program = held(lastPathPart(realPath(path).value_or(path)))) return program;
    return held(lastPathPart(path));
}

// Starts the program `name` with the block and the screen: returns it when it runs next
// in this process, its hand-over saved; otherwise this process is replaced by it (exec).
// Raises RunError when it cannot be started.
std::unique_ptr<Program> startNext(Context& ctx, ExecLauncher& launcher, const ScreenGrid& screen,
                                   const std::string& name, const ProgramsByName& held) {
    std::string path = launcher.programFile(ctx.state.ProgramPath, name);
    std::unique_ptr<Program> here = name.find('/') == std::string::npos ? programOfThisBinary(path, held) : nullptr;
    if (!here) {
        launcher.start(ctx.state.ProgramPath, name, ctx.state, screen);
        return nullptr;  // an exec does not come back
    }
    launcher.saveHandOver(ctx.state, screen);
    handKeptLockToNextProgram(ctx);
    nameThisProcess(path);
    return here;
}

// Runs one program of the session as its own process would run it: its settings, block,
// screen, printer, clock and context made afresh. `console` holds the previous program's
// console when it ran in this process; the terminal passes from it to this program's.
// Returns the program to run next in this process; nothing when the program ended (with
// `trouble` set when it could not go on). A program started by exec never returns here.
std::unique_ptr<Program> runSessionProgram(Program& program, const StateFile& session,
                                           std::unique_ptr<SessionTerminal>& console, const ProgramsByName& held,
                                           std::string& trouble) {
    PosixFileSystem files;
    Settings settings = loadSettings(SettingsEnvironment::fromProcess(), files);
    std::optional<SharedState> block = session.readBlock();
    std::optional<ScreenGrid> shown = session.readScreen();
    auto fresh = std::make_unique<SessionTerminal>(TerminalOptions{settings.sound});
    if (console) console->passTerminalTo(*fresh);
    console = std::move(fresh);
    SessionTerminal& con = *console;
    if (shown) con.adoptScreen(*shown);
    std::unique_ptr<Clock> clock = clockFor(settings);
    std::unique_ptr<Printer> printer =
        openPrinter(settings.printer, *clock, program.identity().name, settings.printerTimeout);
    bool live = shown.has_value();
    ExecLauncher launcher(
        files, session.blockPath(),
        [&](const SharedState& state, const ScreenGrid& screen) {
            session.save(state, (live || con.used()) ? &screen : nullptr);
        },
        HandOverHooks{[&] { con.prepareHandOver(); }, [&] { con.cancelHandOver(); }});
    Context ctx(con, *printer, *clock, launcher, files, block.value_or(SharedState{}));
    std::optional<std::string> next = runProgram(ctx, program);
    while (next) {
        try {
            return startNext(ctx, launcher, con.grid(), *next, held);
        } catch (const RunError& error) {
            // A lock kept for the program that could not be started ends with the chain.
            ctx.storeLock.reset();
            std::string failed = *next;
            next = afterFailedStart(ctx, error, failed);
            if (!next) trouble = error.what();
        }
    }
    return nullptr;
}

// Runs the program with the terminal, and the programs after it that run in this same
// process; returns the exit status. Every exception leaves through here after the
// console is destroyed, so the terminal is restored first.
// `running` names the program running at the end, for a message.
int runInTerminal(Program& first, const ProgramsByName& held, std::string& running, std::string& trouble) {
    std::optional<StateFile> session = StateFile::fromEnvironment();
    if (!session) {
        if (::isatty(2))
            std::fprintf(stderr, "%s: part of the KV back office suite; start the suite with kv (kv --help)\n",
                         first.identity().name.c_str());
        return 1;
    }
    // However the suite ends from here on (a signal or an exception included), the
    // session folder goes with it; a hand-over to the next program keeps it, since
    // neither an exec nor a program run in this process ends the session.
    installEndingSignalHandlers();
    if (session->inSessionFolder()) removeFolderOnEnding(session->folder());
    struct EndOfSession {
        const StateFile& session;
        ~EndOfSession() { session.endSession(); }
    } endOfSession{*session};

    std::unique_ptr<SessionTerminal> console;
    std::unique_ptr<Program> next = runSessionProgram(first, *session, console, held, trouble);
    while (next) {
        std::unique_ptr<Program> program = std::move(next);
        running = program->identity().name;
        next = runSessionProgram(*program, *session, console, held, trouble);
    }
    return trouble.empty() ? 0 : 1;
}

}  // namespace

int programMain(int argc, char** argv, Program& program, const ProgramsByName& held) {
    noteCommandLine(argc, argv);
    std::string trouble;
    std::string running = program.identity().name;
    int status = 1;
    try {
        status = runInTerminal(program, held, running, trouble);
    } catch (const std::exception& e) {
        trouble = std::string("unexpected failure: ") + e.what();
    } catch (...) {
        trouble = "unexpected failure";
    }
    if (!trouble.empty()) std::fprintf(stderr, "%s: %s\n", running.c_str(), trouble.c_str());
    return status;
}

}  // namespace kv
