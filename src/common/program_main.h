// The entry of every program binary: wires the real terminal, printer, clock, file
// system and launcher into a context, reads the shared state block handed over by the
// previous program, runs the program and starts the next one.
#pragma once

#include "common/program.h"

namespace kv {

// Runs `program` as a process of the suite. Returns the process exit status (only when
// no next program is started).
//
// `held` names the programs this binary holds. A program started next whose file is this
// very binary, and which the binary holds, runs in this same process: the block and the
// screen are saved as for an exec and read back by it, it gets its own settings, printer,
// clock and context as a new process would, and it takes over the running terminal and
// a kept store lock; there is no exec, no terminal set-up and no program load. Any other
// program, or every program when `held` is empty, is started by exec.
int programMain(int argc, char** argv, Program& program, const ProgramsByName& held = {});

}  // namespace kv
