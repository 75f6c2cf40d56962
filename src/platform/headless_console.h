// A console for a program run from a script, with no terminal: the grid is kept in
// memory and never shown, tones are silent, and a key asked for is F1 at once, so that
// any question a program would ask ends the way F1 ends it instead of waiting forever.
#pragma once

#include "platform/console.h"

namespace kv {

class HeadlessConsole final : public Console {
public:
    void tone(int, double) override {}
    void refresh() override {}

protected:
    Key readKey() override;
    std::optional<Key> readKeyFor(std::optional<std::chrono::milliseconds> timeout) override;
};

}  // namespace kv
