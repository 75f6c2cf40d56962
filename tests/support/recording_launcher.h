// A launcher that records each program start with the block and screen it was given.
#pragma once

#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/launcher.h"
#include "platform/screen_grid.h"

namespace kv::testing {

class RecordingLauncher : public Launcher {
public:
    struct Start {
        std::string programPath;
        std::string name;
        SharedState state;
        ScreenGrid screen;
    };
    void start(const std::string& programPath, const std::string& name, const SharedState& state,
               const ScreenGrid& screen) override {
        starts.push_back({programPath, name, state, screen});
    }
    std::vector<Start> starts;
};

}  // namespace kv::testing
