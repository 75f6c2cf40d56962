#include "common/program_main.h"

#include <cstdio>

namespace kv {

// Placeholder until the production wiring lands.
int programMain(int, char**, Program& program) {
    std::fprintf(stderr, "%s: the suite's program start is not wired yet\n",
                 program.identity().name.c_str());
    return 1;
}

}  // namespace kv
