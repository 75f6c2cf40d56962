// The entry of every program binary: wires the real terminal, printer, clock, file
// system and launcher into a context, reads the shared state block handed over by the
// previous program, runs the program and starts the next one.
#pragma once

#include "common/program.h"

namespace kv {

// Runs `program` as a process of the suite. Returns the process exit status (only when
// no next program is started).
int programMain(int argc, char** argv, Program& program);

}  // namespace kv
