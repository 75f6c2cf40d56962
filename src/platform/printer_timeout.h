// How long a printer may take without answering (taking no bytes, or a print command not
// ending) before it counts as not ready: the "printer-timeout" setting.
#pragma once

#include <chrono>

namespace kv {

inline constexpr std::chrono::milliseconds DefaultPrinterTimeout{30'000};

}  // namespace kv
