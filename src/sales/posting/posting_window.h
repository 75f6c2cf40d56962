// The posting programs' pop-up windows: opened with their text lines through the earlier
// generation of the window routine, and closed again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/window_stack.h"

namespace kv {

// Opens a window over the interior `rect` and writes each (interior line, text).
inline void openPostingWindow(Context& ctx, InteriorRect rect, const std::vector<std::pair<int, std::string>>& lines = {}) {
    WindowArgs w;
    w.operation = 1;
    w.rect = rect;
    WINDOW(ctx, w, WindowGeneration::Early);
    if (lines.empty()) return;
    w.operation = 3;
    for (const auto& [k, text] : lines) w.lines[static_cast<size_t>(k)] = text;
    WINDOW(ctx, w, WindowGeneration::Early);
}

inline void closePostingWindow(Context& ctx) {
    WindowArgs w;
    w.operation = 4;
    WINDOW(ctx, w, WindowGeneration::Early);
}

}  // namespace kv
