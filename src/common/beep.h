// The short beep of the suite's prompts: the plain beep of the keyboard routines (a
// wrong key in the search-text entry, the printer dialog's waiting tone), 800 Hz for a
// quarter of a second, as the speaker gave it.
#pragma once

#include "platform/console.h"

namespace kv {

inline constexpr int ShortBeepHz = 800;
inline constexpr double ShortBeepTicks = 4.55;  // a quarter second in clock ticks

inline void shortBeep(Console& console) { console.tone(ShortBeepHz, ShortBeepTicks); }

}  // namespace kv
