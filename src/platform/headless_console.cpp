#include "platform/headless_console.h"

namespace kv {

Key HeadlessConsole::readKey() { return Key::extended(scan::F1); }

// Polls find no key; a wait for a key is answered like readKey.
std::optional<Key> HeadlessConsole::readKeyFor(std::optional<std::chrono::milliseconds> timeout) {
    if (timeout && timeout->count() == 0) return std::nullopt;
    return readKey();
}

}  // namespace kv
