// Runs function `function` of a program in a test harness, with `keys` typed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/harness.h"

namespace kv::testing {

template <class P>
std::optional<std::string> runFunction(Harness& h, int function, std::string_view keys = "") {
    h.ctx.state.RequestCode = static_cast<float>(function);
    h.type(keys);
    return h.run(std::make_unique<P>());
}

}  // namespace kv::testing
