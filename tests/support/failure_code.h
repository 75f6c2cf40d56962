// The failure code of a run-time error, for tests that check which failure a step raises.
#pragma once

#include "platform/run_error.h"

namespace kv::testing {

// Runs `step`; returns the code of the RunError it raises, 0 when it raises none.
template <class Step>
int failureOf(Step&& step) {
    try {
        step();
    } catch (const RunError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace kv::testing
