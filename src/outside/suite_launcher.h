// `kv`, the launcher on the PATH. With no argument it starts the main menu with a fresh
// block in a new session folder; `kv KV0603 3` starts that one function directly from
// the same settings, and the suite ends when the program goes back to the menu;
// `kv --report NAME` runs a designed report without a terminal (for scripts);
// `kv --versions` polls the ten programs and lists their versions; `kv --settings` shows
// what the settings are read from and what is wrong with them; `kv --help`.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/data_folder_check.h"
#include "common/settings.h"
#include "common/shared_state.h"

namespace kv {

struct LaunchRequest {
    enum class Form { Menu, Direct, Report, Versions, Settings, Help };
    Form form = Form::Menu;
    std::string program;        // Direct: the program's name as the tables spell it
    int function = 0;           // Direct: the RequestCode
    std::string store;          // --store N; empty: the menu asks (or the only store)
    std::string report{};       // Report: the report's name (kv --report NAME)
    std::string output{};       // Report: --output FILE or "-"; empty: where the report says
};

// The report runner's arguments for a report run from a script.
std::vector<std::string> reportRunnerArguments(const LaunchRequest& request);

// Reads the launcher's arguments (without the program name). Returns nothing and sets
// `error` for arguments it cannot use.
std::optional<LaunchRequest> parseLaunchArguments(const std::vector<std::string>& args, std::string& error);

// The block the launcher starts with: filled as the main menu fills it, for the store
// asked for (the menu form without --store leaves the store to the menu). For a direct
// start `RequestCode` is the function and the block carries the direct-start mark.
// Returns nothing and sets `error` for a store the settings do not list.
std::optional<SharedState> launchBlock(const LaunchRequest& request, const Settings& settings, std::string& error);

// One line of the version list: name, role and the version, or what stood in its way.
struct VersionLine {
    std::string name;
    std::string role;
    std::string version;  // "" when none came
    std::string note;     // "not installed", "no answer", ...
};
// Polls every one of the ten programs in `programFolder` and collects their versions.
std::vector<VersionLine> pollVersions(const std::string& programFolder);
// The list as the launcher prints it.
std::string formatVersionList(const std::vector<VersionLine>& lines);

std::string launcherHelp();

// What `kv --settings` prints: the settings file read, the folders, the stores (their
// names, code page 437 text, as UTF-8) and every problem, one per line. No control byte
// of a path or a message reaches the terminal: each is written as \xHH.
std::string settingsReport(const Settings& settings, const std::vector<DataFolderProblem>& dataProblems);

// Text for a terminal: valid UTF-8 stays as it is, control characters (C0, DEL, C1) and
// bytes that are no UTF-8 become \xHH.
std::string terminalSafe(std::string_view text);

// The whole launcher: returns the exit status when it does not start the suite.
int launcherMain(int argc, char** argv);

}  // namespace kv
