// A program run in a harness whose file system refuses one call on one file, for tests
// of where the error screen places that failure. The current folder is the harness's
// folder, so the error logs land there.
#pragma once

#include <string>

#include "support/current_folder_file_system.h"
#include "support/harness.h"
#include "support/refusing_file_system.h"
#include "support/source_line.h"

namespace kv::testing {

// Runs `program` with `call` refused on the file `name`; returns the error screen's first
// row, or why there is none.
inline std::string errorRowWhenRefused(Harness& h, Program& program, const std::string& name, RefusedCall call) {
    CurrentFolderFileSystem real(h.dir.path());
    RefusingFileSystem files(real, name, call);
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, h.ctx.state);
    try {
        runProgram(ctx, program);
    } catch (const ScriptExhausted&) {
    }
    if (files.refusals() == 0) return "<nothing refused>";
    return h.console.trimmedRow(1);
}

// The part of the error screen's first row that a refused call written as `callText` in
// the source file `file` shows.
inline std::string refusedAt(const std::string& file, const std::string& callText) {
    int line = sourceLineOf(file, callText);
    if (line == 0) return "<no single line of " + file + " holds " + callText + ">";
    return "ERROR # 70  LINE# " + std::to_string(line) + "  ";
}

}  // namespace kv::testing
