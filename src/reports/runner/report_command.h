// The report runner run from a script, with no terminal: `kvrun --report NAME [--store N]
// [--output FILE|-]` (the launcher's `kv --report ...` comes here). The report runs over
// the store's data as on the screen; without --output a standard report goes to the
// printer and a comma-separated one to its CSV file, with --output the report's text goes
// to that file or, for "-", to standard output. What happened is one line on standard
// error; the exit status is 0 when the report was delivered, 1 when it could not run,
// 2 for arguments that make no sense.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program.h"

namespace kv {

struct ReportCommand {
    std::string name;
    std::string store;                 // empty: the first store of the settings
    std::optional<std::string> output;  // a file, or "-" for standard output
};

// Reads the arguments (without the program name); nothing, with `error`, when they are
// not a report command.
std::optional<ReportCommand> parseReportCommand(const std::vector<std::string>& args, std::string& error);

// Runs the command; returns the exit status.
int runReportCommand(const ReportCommand& command);

// The runner's main: a report command when there are arguments, else the program of the
// suite with its terminal (`held`: the other programs of its binary, see programMain).
int reportRunnerMain(int argc, char** argv, const ProgramsByName& held = {});

}  // namespace kv
