#include "platform/colour_map.h"

#include <utility>

namespace kv {
namespace {

// Text-mode colour 0-7 to the terminal's 0-7: black, red, green, yellow, blue, magenta,
// cyan, white.
constexpr std::array<int, 8> TerminalOrder = {0, 4, 2, 6, 1, 5, 3, 7};

// How light a text-mode colour looks, to tell which of two colours is the lighter one on
// a monochrome screen: the dark colours by their usual grey level, bright ones above.
constexpr std::array<int, 16> Lightness = {0, 1, 4, 5, 2, 3, 6, 8, 7, 9, 12, 13, 10, 11, 14, 15};

CellStyle monochromeStyle(int fg, int bg) {
    CellStyle s;
    if (fg == bg) {
        s.hidden = true;
        return s;
    }
    s.reverse = Lightness[static_cast<size_t>(bg)] > Lightness[static_cast<size_t>(fg)];
    s.bold = fg >= 8;
    s.underline = fg == 1 && bg == 0;
    return s;
}

}  // namespace

int terminalColour(int c) {
    c &= 15;
    return (c & 8) + TerminalOrder[static_cast<size_t>(c & 7)];
}

CellStyle cellStyle(std::uint8_t attribute, int colours) {
    int fg = attribute & 15;
    int bg = (attribute >> 4) & 7;
    CellStyle s;
    if (colours < 8) {
        s = monochromeStyle(fg, bg);
    } else if (fg == bg) {
        s.bg = terminalColour(bg);
        s.fg = bg == 7 ? terminalColour(0) : terminalColour(7);
        s.hidden = true;
    } else if (colours >= 16) {
        s.fg = terminalColour(fg);
        s.bg = terminalColour(bg);
    } else {
        s.fg = terminalColour(fg & 7);
        s.bg = terminalColour(bg);
        s.bold = fg >= 8;
    }
    s.blink = (attribute & 128) != 0;
    return s;
}

ColourPairs::ColourPairs(int availablePairs, InitPair initPair)
    : available_(availablePairs), initPair_(std::move(initPair)) {}

std::optional<int> ColourPairs::pairFor(int fg, int bg) {
    fg &= 15;
    bg &= 15;
    short& slot = pairs_[static_cast<size_t>(fg)][static_cast<size_t>(bg)];
    if (slot != 0) return slot;
    if (next_ >= available_) return std::nullopt;
    slot = static_cast<short>(next_++);
    initPair_(slot, fg, bg);
    return slot;
}

}  // namespace kv
