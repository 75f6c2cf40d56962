#include "support/script_console.h"

namespace kv::testing {

void ScriptConsole::type(std::string_view script) {
    for (auto& s : parseKeyScript(script)) steps_.push_back(std::move(s));
}

std::string ScriptConsole::trimmedRow(int r) const {
    std::string s = row(r);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string ScriptConsole::screenText() const {
    std::string out;
    for (int r = 1; r <= ScreenRows; ++r) {
        out += trimmedRow(r);
        out += '\n';
    }
    return out;
}

bool ScriptConsole::shows(std::string_view text) const {
    for (int r = 1; r <= ScreenRows; ++r)
        if (row(r).find(text) != std::string::npos) return true;
    return false;
}

// Waiting skips idle steps: time passes while a program waits.
Key ScriptConsole::readKey() {
    while (!steps_.empty()) {
        ScriptStep s = steps_.front();
        steps_.pop_front();
        if (s.key) return *s.key;
    }
    throw ScriptExhausted();
}

// A poll or a timed wait consumes one idle poll when one is scheduled; otherwise it takes
// the next key. An exhausted script answers "no key" to polls a limited number of times.
std::optional<Key> ScriptConsole::readKeyFor(std::optional<std::chrono::milliseconds>) {
    if (steps_.empty()) throw ScriptExhausted();
    ScriptStep& s = steps_.front();
    if (!s.key) {
        if (--s.idlePolls <= 0) steps_.pop_front();
        return std::nullopt;
    }
    Key k = *s.key;
    steps_.pop_front();
    return k;
}

}  // namespace kv::testing
