// Everything a test needs to run a program in process: a script console, a memory
// printer, a fixed clock, a recording launcher, a temporary data folder and a context
// over them whose block looks as the main menu leaves it for the demo store.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/program.h"
#include "support/fixed_clock.h"
#include "support/memory_printer.h"
#include "support/recording_launcher.h"
#include "support/script_console.h"
#include "support/temp_dir.h"

namespace kv::testing {

// The block as the main menu fills it: colours, F1/F2 codes, paths, store 1.
SharedState menuState(const std::string& dataPath);

struct Harness {
    TempDir dir;
    ScriptConsole console;
    MemoryPrinter printer;
    FixedClock clock;
    RecordingLauncher launcher;
    PosixFileSystem files;
    Context ctx;

    Harness();

    // Types more keys.
    void type(std::string_view script) { console.type(script); }
    // Runs a program to its end; returns the program it started, if any. A script that
    // runs out ends the run too (the result is then "<script exhausted>").
    std::optional<std::string> run(Program& program);
    std::optional<std::string> run(std::unique_ptr<Program> program) { return run(*program); }
};

}  // namespace kv::testing
