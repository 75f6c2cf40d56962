// The memory console of tests: keys come from a script ("TOMATO<Enter><F1><idle 3>"),
// every screen row is readable with its attributes, and tones are recorded. A program
// that waits for a key after the script has run out is stopped with ScriptExhausted, so
// a test never hangs.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"

namespace kv::testing {

// Not a std::exception, so that no handler of the programs (which answer every standard
// failure) can catch it: it always ends the run it stops.
struct ScriptExhausted {
    const char* what() const { return "the key script has run out"; }
};

struct Tone {
    int hz;
    double ticks;
    friend bool operator==(const Tone&, const Tone&) = default;
};

class ScriptConsole : public Console {
public:
    explicit ScriptConsole(std::string_view script = {}) { type(script); }

    // Appends keys to the script.
    void type(std::string_view script);
    bool scriptDone() const { return steps_.empty(); }

    // Row r (1..25) as text, code page 437 bytes; trailing blanks kept.
    std::string row(int r) const { return grid().rowText(r); }
    // Row r with trailing blanks removed.
    std::string trimmedRow(int r) const;
    // The attribute of one cell.
    std::uint8_t attrAt(int r, int c) const { return grid().at(r, c).attr; }
    // The whole screen, rows joined by newlines, trailing blanks removed.
    std::string screenText() const;
    // True when some row contains `text`.
    bool shows(std::string_view text) const;

    const std::vector<Tone>& tones() const { return tones_; }
    void clearTones() { tones_.clear(); }
    int refreshCount() const { return refreshes_; }

    void tone(int hz, double ticks) override { tones_.push_back({hz, ticks}); }
    void refresh() override { ++refreshes_; }

protected:
    Key readKey() override;
    std::optional<Key> readKeyFor(std::optional<std::chrono::milliseconds> timeout) override;

private:
    std::deque<ScriptStep> steps_;
    std::vector<Tone> tones_;
    int refreshes_ = 0;
};

}  // namespace kv::testing
