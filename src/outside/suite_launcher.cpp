/*
 * Turns the command line into a `LaunchRequest` and carries it out. Help, settings and version
 * lists are printed here and end with an exit status; a report or a full-screen start hands over
 * to another program instead. For a full-screen start, `launchBlock` builds the first state block,
 * a session stores it, and the launcher starts the menu or the requested program with it. Parsing
 * and block building report errors through a string and an empty result, while session and start
 * failures arrive as `RunError`. Status 2 means a request that cannot be met as written, 1 a
 * failure or a reported problem.
 */
#include "outside/suite_launcher.h"

#include <charconv>
#include <cstdio>

#include "common/data_folder_check.h"
#include "common/state_file.h"
#include "common/suite_block.h"
#include "outside/suite_programs.h"
#include "platform/cp437.h"
#include "platform/exec_launcher.h"
#include "platform/exec_program.h"
#include "platform/private_files.h"
#include "platform/process.h"
#include "platform/run_error.h"
#include "platform/terminal_fitness.h"

namespace kv {
namespace {

// The longest wait for one program. The polls run one after another, so several silent programs
// add their waits together.
constexpr auto PollLimit = std::chrono::seconds(10);

// The whole text must be a number: "3x" stops at the x and fails, as do an empty text, a leading
// plus or blank, and a value too large for `int`. `out` counts only when the result is true, since
// "3x" still stores 3 in it.
bool parseNumber(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// The programs with three functions take a function number; the others have one entry.
bool takesFunctionNumber(std::string_view program) {
    int count = 0;
    for (const auto& f : menuFunctions())
        if (sameNameIgnoringCase(f.program, program)) ++count;
    return count > 1;
}

// Runs the program once with a block made for the poll and reads the version from a reply file
// named in that block. Each way out leaves a version or a note saying why there is none, so the
// list keeps its line for the program.
VersionLine pollOne(const SuiteProgram& program, const std::string& programFolder) {
    VersionLine line{std::string(program.name), std::string(program.role), {}, {}};
    PosixFileSystem files;
    std::string path = files.resolve(programFolder + line.name);
    if (!isProgramFile(path)) {
        line.note = "not installed";
        return line;
    }
    try {
        StateFile session = StateFile::createSession();
        std::string reply = session.folder() + "reply";
        SharedState poll{};
        poll.RunRequest = std::string(2, '9');  // "99"
        poll.ProgramPath = programFolder;
        poll.setSlot(slots::VersionReply, reply);
        session.save(poll, nullptr);
        ChildOutcome outcome = runChildAndWait(path, StateVariable, session.blockPath(), PollLimit);
        // The reply lies in the session's folder, so it has to be read before the session ends.
        auto answer = readPrivateFile(reply, 256);
        removeFileQuietly(reply);
        session.endSession();
        // An answer counts even if the child did not finish in time; the outcome is looked at only
        // when there is none. Just the first line is used, so "1.0:001" followed by more lines
        // gives "1.0:001".
        if (answer && !answer->empty()) {
            line.version = answer->substr(0, answer->find('\n'));
            if (line.version.empty()) line.note = "gives no version text";
        } else {
            // The order matters: a child that never started has not finished either, and must get
            // the first text.
            line.note = !outcome.started ? "cannot be started" : !outcome.finished ? "no answer" : "does not answer the poll";
        }
    } catch (const RunError& e) {
        // A failure to set up or run one poll becomes that program's note, and the remaining
        // programs are still polled.
        line.note = e.what();
    }
    return line;
}

}  // namespace

// Options are collected first and their combinations checked after the loop, so `--output` may
// stand before `--report`. On failure `error` holds the text to show and the result is empty.
std::optional<LaunchRequest> parseLaunchArguments(const std::vector<std::string>& args, std::string& error) {
    LaunchRequest r;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns at once, so arguments after it are not examined; a mistake in front of it has
        // already been reported.
        if (a == "--help" || a == "-h") {
            r.form = LaunchRequest::Form::Help;
            return r;
        }
        if (a == "--versions") r.form = LaunchRequest::Form::Versions;
        else if (a == "--settings") r.form = LaunchRequest::Form::Settings;
        else if (a == "--store") {
            if (i + 1 >= args.size()) {
                error = "--store needs a store number";
                return std::nullopt;
            }
            // The next argument is taken as it stands, even if it begins with a dash. An empty
            // store number is the same as giving none.
            r.store = args[++i];
        } else if (a.rfind("--store=", 0) == 0) r.store = a.substr(8);
        else if (a == "--report" || a == "--output") {
            // Empty values are refused because an empty `output` means later on that the option
            // was not given. A lone "-" passes here as a value, while outside an option it counts
            // as unknown.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a == "--report" ? "--report needs a report name" : "--output needs a file, or - for standard output";
                return std::nullopt;
            }
            (a == "--report" ? r.report : r.output) = args[++i];
            if (a == "--report") r.form = LaunchRequest::Form::Report;
        }
        else if (a.rfind("-", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else words.push_back(a);
    }
    if (!r.output.empty() && r.form != LaunchRequest::Form::Report) {
        error = "--output goes with --report";
        return std::nullopt;
    }
    if (r.form != LaunchRequest::Form::Menu) {
        if (!words.empty()) {
            error = "no program name goes with " +
                    std::string(r.form == LaunchRequest::Form::Versions   ? "--versions"
                                : r.form == LaunchRequest::Form::Settings ? "--settings"
                                                                          : "--report");
            return std::nullopt;
        }
        return r;
    }
    if (words.empty()) return r;
    if (words.size() > 2) {
        error = "too many arguments: kv PROGRAM [FUNCTION]";
        return std::nullopt;
    }
    if (!isMenuProgram(words[0])) {
        // An empty canonical name means the suite does not know the word at all; otherwise the
        // program exists but is not one the menu offers.
        error = canonicalProgramName(words[0]).empty()
                    ? words[0] + " is not a program of the suite"
                    : canonicalProgramName(words[0]) + " is started by the other programs, not directly";
        return std::nullopt;
    }
    r.form = LaunchRequest::Form::Direct;
    // The canonical spelling is kept, whatever case was typed, because it becomes the file name to
    // start.
    r.program = canonicalProgramName(words[0]);
    if (words.size() == 2) {
        if (!parseNumber(words[1], r.function) || r.function < 0 || r.function > 999) {
            error = "the function \"" + words[1] + "\" is not a number";
            return std::nullopt;
        }
        // Three cases follow: a program with several entries needs 1 to 3, one with a single entry
        // takes its own request or 0, and a missing number is filled in only for the latter. `kv
        // KV0603 3` thus becomes a direct start with function 3.
        if (takesFunctionNumber(r.program)) {
            if (r.function < 1 || r.function > 3) {
                error = r.program + " has the functions 1, 2 and 3";
                return std::nullopt;
            }
        } else if (int own = findMenuFunction(r.program, -1)->request; r.function != own && r.function != 0) {
            // A program with one entry takes its own request or 0; the other codes are
            // what the programs hand each other (KV0800's 290 reopens a template).
            error = own == 0 ? r.program + " takes no function number"
                             : r.program + " takes the function " + std::to_string(own) + " or 0";
            return std::nullopt;
        }
    } else if (takesFunctionNumber(r.program)) {
        error = r.program + " needs a function number: 1, 2 or 3 (for example kv " + r.program + " 1)";
        return std::nullopt;
    } else {
        // The lookup is used without a test for null; it depends on `isMenuProgram` having
        // accepted the name above.
        r.function = findMenuFunction(r.program, -1)->request;
    }
    return r;
}

// A store asked for by number must be in the settings. Without one, a direct start takes the first
// store, as no menu comes up to ask; the menu gets a store only if the list has exactly one, and
// otherwise an empty entry that makes it ask. The list must not be empty, because its first
// element is read untested.
std::optional<SharedState> launchBlock(const LaunchRequest& request, const Settings& settings, std::string& error) {
    const StoreEntry* store = nullptr;
    if (!request.store.empty()) {
        for (const auto& s : settings.stores)
            if (s.number == request.store) store = &s;
        if (!store) {
            error = "the settings list no store " + request.store;
            return std::nullopt;
        }
    } else if (request.form == LaunchRequest::Form::Direct || settings.stores.size() == 1) {
        store = &settings.stores.front();
    }
    SharedState state;
    fillSuiteBlock(state, settings, store ? *store : StoreEntry{});
    if (request.form == LaunchRequest::Form::Direct) {
        state.RequestCode = float(request.function);
        // `MainMenu::run` ends the suite when it finds this slot, which is why a directly started
        // function does not lead into the menu. For `kv KV0603 3` the text is "KV0603 3".
        state.setSlot(slots::DirectStart, request.program + " " + std::to_string(request.function));
    }
    return state;
}

// Options that were not given are left out and not passed as empty texts. `--store=2` goes on as
// the two arguments `--store` and `2`.
std::vector<std::string> reportRunnerArguments(const LaunchRequest& request) {
    std::vector<std::string> args{"--report", request.report};
    if (!request.store.empty()) args.insert(args.end(), {"--store", request.store});
    if (!request.output.empty()) args.insert(args.end(), {"--output", request.output});
    return args;
}

std::vector<VersionLine> pollVersions(const std::string& programFolder) {
    std::vector<VersionLine> lines;
    for (const auto& p : suitePrograms()) lines.push_back(pollOne(p, programFolder));
    return lines;
}

std::string formatVersionList(const std::vector<VersionLine>& lines) {
    std::string out;
    for (const auto& l : lines) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "%-8s %-30s %s\n", l.name.c_str(), l.role.c_str(),
                      l.version.empty() ? l.note.c_str() : l.version.c_str());
        out += buf;
    }
    return out;
}

// Printable characters pass unchanged; control characters and bytes that are not valid UTF-8 are
// written as hexadecimal. An escape byte becomes `\x1B`, and a line feed `\x0A`, so a value cannot
// break its line of the report. U+009B, two bytes long, comes out as `\xC2\x9B`: after the first
// byte is written, the second no longer decodes.
std::string terminalSafe(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        std::optional<char32_t> cp = cp437::decodeUtf8(text, next);
        bool control = cp && (*cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0));
        if (cp && !control) {
            out.append(text.substr(i, next - i));
            i = next;
        } else {
            char hex[8];
            // Without the cast, a byte from 0x80 up could be negative and print as more than two
            // digits.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += hex;
            ++i;  // byte by byte: the byte after a malformed lead may start a character
        }
    }
    return out;
}

std::string settingsReport(const Settings& settings, const std::vector<DataFolderProblem>& dataProblems) {
    std::string out = "settings: " +
                      (settings.source.empty() ? std::string("built-in (no settings file)") : terminalSafe(settings.source)) +
                      "\n";
    out += "data folder: " + terminalSafe(settings.dataFolder) + "\n";
    out += "program folder: " + terminalSafe(settings.programFolder) + "\n";
    // Store names are held in code page 437 and need converting, unlike the other texts here.
    for (const auto& s : settings.stores) out += "store " + terminalSafe(s.number) + ": " + cp437::toUtf8(s.name) + "\n";
    for (const auto& m : settings.messages) out += terminalSafe(m) + "\n";
    for (const auto& p : dataProblems) out += terminalSafe(p.text) + "\n";
    return out;
}

std::string launcherHelp() {
    return "kv - the back office suite\n"
           "\n"
           "  kv                      start the main menu\n"
           "  kv PROGRAM [FUNCTION]   start one function directly, for example \"kv KV0603 3\"\n"
           "                          (recipe quick reference); the suite ends with it\n"
           "  kv --store N ...        work on store N of the settings\n"
           "  kv --report NAME [--output FILE|-]\n"
           "                          run a designed report without a terminal: printed, or\n"
           "                          its CSV file written; --output writes it to FILE or to\n"
           "                          standard output (-) instead\n"
           "  kv --versions           list the ten programs with their versions\n"
           "  kv --settings           show the settings file read and what is wrong in it\n"
           "  kv --help               this text\n"
           "\n"
           "Programs and functions: KV0603, KV0602, KV0601 (1 maintenance, 2 listing,\n"
           "3 quick reference or review), KV0600 (1 and 2 sales items, 3 reset of sales\n"
           "figures), KV0610 (sales posting), KV0520 (pay period dates), KV0800 (report\n"
           "writer), KV0805 (2 report import, 0 rebuild of the report list), KVRUN (run a\n"
           "report).\n"
           "\n"
           "Settings: the file named by KV_SETTINGS, else ~/.config/kv/settings, else the\n"
           "built-in demo store. KV_TODAY=\"2026-12-22 10:30\" pins today's date.\n";
}

int launcherMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto request = parseLaunchArguments(args, error);
    if (!request) {
        std::fprintf(stderr, "kv: %s (kv --help tells more)\n", error.c_str());
        return 2;
    }
    // Answered before the settings are loaded, so the help does not depend on them.
    if (request->form == LaunchRequest::Form::Help) {
        std::fputs(launcherHelp().c_str(), stdout);
        return 0;
    }
    PosixFileSystem files;
    Settings settings = loadSettings(SettingsEnvironment::fromProcess(), files);
    if (request->form == LaunchRequest::Form::Settings) {
        const auto problems = dataFolderProblems(settings, files);
        std::fputs(settingsReport(settings, problems).c_str(), stdout);
        // The status is 0 only if neither the settings nor the data folder has anything to report,
        // which lets a script test them.
        return settings.messages.empty() && problems.empty() ? 0 : 1;
    }
    if (request->form == LaunchRequest::Form::Versions) {
        std::fputs(formatVersionList(pollVersions(settings.programFolder)).c_str(), stdout);
        return 0;
    }
    if (request->form == LaunchRequest::Form::Report) {
        std::string runner = files.resolve(settings.programFolder + "kvrun");
        if (!isProgramFile(runner)) {
            std::fprintf(stderr, "kv: the report runner kvrun is not installed in %s\n", settings.programFolder.c_str());
            return 1;
        }
        // On success the runner takes the place of this process, so the lines after the call deal
        // only with failure.
        std::string why = execProgram(runner, reportRunnerArguments(*request));
        std::fprintf(stderr, "kv: %s cannot be started: %s\n", runner.c_str(), why.c_str());
        return 1;
    }
    // Only the menu and direct starts get this far; the forms above work without a full-screen
    // terminal.
    if (auto problem = fullScreenTerminalProblem()) {
        std::fprintf(stderr, "kv needs a terminal of at least 80 x 25: %s\n",
                     problem->c_str());
        return 1;
    }
    // Leftovers are cleared before this run creates a session of its own.
    StateFile::removeAbandonedSessions(sessionParentFolder());
    auto block = launchBlock(*request, settings, error);
    if (!block) {
        std::fprintf(stderr, "kv: %s\n", error.c_str());
        return 2;
    }
    std::string first = request->form == LaunchRequest::Form::Direct ? request->program : "KV0000";
    // Tested before a session exists, so a missing program leaves no session behind.
    if (!isProgramFile(files.resolve(block->ProgramPath + first))) {
        std::fprintf(stderr, "kv: %s is not installed in %s (program-folder in the settings)\n", first.c_str(),
                     block->ProgramPath.empty() ? "the current folder" : block->ProgramPath.c_str());
        return 1;
    }
    try {
        StateFile session = StateFile::createSession();
        // The launcher calls back to store the block in the session, which it holds by reference;
        // the session must therefore outlive it. The screen is not saved at this first start.
        ExecLauncher launcher(files, session.blockPath(),
                              [&](const SharedState& s, const ScreenGrid&) { session.save(s, nullptr); });
        try {
            launcher.start(block->ProgramPath, first, *block, ScreenGrid());
        } catch (const RunError&) {
            // Ended only on failure: after a successful start the new program still needs the
            // session's block.
            session.endSession();
            throw;
        }
    } catch (const RunError& e) {
        std::fprintf(stderr, "kv: %s\n", e.what());
    }
    // Reached only when the start did not succeed, since a started program replaces this process.
    return 1;
}

}  // namespace kv
