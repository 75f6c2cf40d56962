// The context object every program runs in: the seams to the terminal, printer, clock,
// program start and file system, the shared state block, the program's identity and its
// window stacks. Production wires the real devices; tests wire memory doubles.
#pragma once

#include <memory>
#include <string>

#include "common/shared_state.h"
#include "common/window_stack.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/launcher.h"
#include "platform/printer.h"

namespace kv {

// A program's two constants: its six-character name and its version text.
struct ProgramIdentity {
    std::string name;
    std::string version;
};

// Thrown by Context::startProgram to end the running program: unwinding closes every
// file the program holds, and the program's entry then hands over to the named program.
struct ProgramStart {
    std::string name;
};

// Thrown to end a program without starting another (the started-outside-the-suite path,
// and the end of the suite).
struct ProgramEnd {};

struct Context {
    Console& console;
    Printer& printer;
    const Clock& clock;
    Launcher& launcher;
    FileSystem& files;
    SharedState state;
    ProgramIdentity identity;

    // The window stacks. `windows` serves the full and the earlier `WINDOW`, `windows3`
    // the `WINDOW3` procedure: a program that carries both keeps two separate stacks.
    WindowStack windows;
    WindowStack windows3;

    // The printer is answered through this context while it lives: a whole printout
    // that cannot be handed over brings up the printer dialog on its console.
    Context(Console& c, Printer& p, const Clock& k, Launcher& l, FileSystem& f, SharedState s = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Ends the running program and starts `name` (found in ProgramPath) with the block.
    [[noreturn]] void startProgram(const std::string& name) { throw ProgramStart{name}; }

    // `DataPath` + base name + "." + `StoreSuffix`: the name of a per-store data file.
    // A base name already ending in "." gets the suffix directly.
    std::string storeFile(const std::string& baseName) const;
    // `DataPath` + name: a data file of no store.
    std::string dataFile(const std::string& name) const { return state.DataPath + name; }

    // Colour helpers over the block's colour pairs.
    void normalColours() { console.setColour(int(state.NormalFg), int(state.NormalBg)); }
    void highlightColours() { console.setColour(int(state.HighlightFg), int(state.HighlightBg)); }
    void brightColours() { console.setColour(int(state.NormalFg) + 8, int(state.NormalBg)); }

    // The store lock the running program holds (the write lock, or the landing lock shared
    // by a report), and whether it goes on to the next program started.
    std::unique_ptr<FileLock> storeLock;
    bool storeLockKept = false;
};

}  // namespace kv
