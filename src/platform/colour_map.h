// How a text-mode attribute byte (bit 7 blink, bits 4-6 background, bits 0-3 foreground
// with 8-15 bright) shows on a terminal: colour numbers in the terminal's order, bold,
// blink, and a monochrome form for terminals without colours. Pure: no terminal calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace kv {

// The terminal colour number of a text-mode colour 0-15. Text mode counts blue as 1 and
// red as 4, terminals the other way round; bright colours keep their 8-15 offset.
int terminalColour(int textModeColour);

// What a terminal cell looks like.
struct CellStyle {
    int fg = -1;  // terminal colour numbers; -1 on a monochrome terminal
    int bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    bool hidden = false;  // the character is not to be seen: draw a blank
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The style of an attribute on a terminal with `colours` colours.
// - 16 or more: foreground 0-15 and background 0-7 as colours, bright ones as 8-15.
// - 8 to 15: colours 0-7, a bright foreground as bold.
// - fewer (monochrome): a background lighter than the foreground shows reversed (bars,
//   fields), a bright foreground bold, blue on black underlined (the monochrome display's
//   underline), equal foreground and background hidden.
// Blink (bit 7) is blink in every case. Equal foreground and background are hidden in
// colour too, drawn as a blank on the background with a foreground that differs from
// it, so that no pair is spent on a colour over itself.
CellStyle cellStyle(std::uint8_t attribute, int colours);

// Colour pairs handed out on first use: numbers 1, 2, ... set up through `initPair`
// (called once per pair) while the terminal has pairs left. Pair 0 is the terminal's own
// default pair and is never handed out.
class ColourPairs {
public:
    using InitPair = std::function<void(int pair, int fg, int bg)>;
    ColourPairs(int availablePairs, InitPair initPair);

    // The pair showing terminal colours fg on bg (0-15 each), or nothing when the
    // terminal has run out of pairs.
    std::optional<int> pairFor(int fg, int bg);
    int pairsUsed() const { return next_ - 1; }

private:
    int available_;
    InitPair initPair_;
    int next_ = 1;
    std::array<std::array<short, 16>, 16> pairs_{};  // 0: not yet handed out
};

}  // namespace kv
