// The launcher seam: starting the next program of the suite by name with the shared
// state block. In production the running program is replaced (exec); in tests the start
// is recorded.
#pragma once

#include <string>

namespace kv {

struct SharedState;
class ScreenGrid;

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts program `name` (found in `programPath` without regard to case) handing over
    // the state block and the screen. Production never returns on success; a program that
    // cannot be started raises RunError (53 file not found).
    virtual void start(const std::string& programPath, const std::string& name,
                       const SharedState& state, const ScreenGrid& screen) = 0;
};

}  // namespace kv
