// The console on a real terminal (ncursesw): shows the 80 x 25 grid at the top left of
// the terminal, sending only the cells that changed, reads keys without spinning, rings
// the bell for tones, and restores the terminal on every way out, signals included
// (platform/ending_signals.h). Two keys belong to the console, not to the programs:
// Ctrl-Z stops the suite to the shell (the terminal given back, the whole screen painted
// again on `fg`), Ctrl-L paints the whole screen again. The keypad types its keys in
// application mode too, and an escape sequence the terminal library does not know is one
// ignored key.
//
// Start is lazy: constructing the console touches nothing; the terminal is set up on the
// first refresh or key read, so a program that ends at once writes nothing to it. A
// terminal the previous program handed over is taken over at adoptScreen(), silently, so
// that a signal from then on gives it back.
//
// Hand-over between programs run in one process (the suite's programs are one binary):
// passTerminalTo() gives the running terminal to the next program's console as it
// stands. Between programs of separate binaries: prepareHandOver() shows the grid and leaves the terminal in
// program mode (alternate screen, raw keyboard); the shell's terminal modes travel to the
// next program in the environment (KV_TTY_SHELL_MODES), so whichever program ends the
// suite gives the shell back its own modes. The next program calls adoptScreen() with the
// grid the previous one left. At start the console then draws that grid and runs curses'
// first update with the output caught and dropped: that update (enter the alternate
// screen, clear, paint) is exactly what curses would have done, so its picture of the
// physical screen (curscr) is now the grid, while the terminal has received nothing. The
// attributes are reset and the cursor is moved by absolute address; the following
// updates send only the cells that differ.
//
// Each update reaches the terminal in one write: curses' output is caught in memory
// (platform/captured_output.h), its colour changes trimmed (platform/attribute_filter.h),
// and a long update is wrapped in synchronized output (private mode 2026) where the
// terminal takes it, so that a slow link never shows a half-drawn screen.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/console.h"

namespace kv {

struct TerminalOptions {
    bool sound = true;  // false: tones make no bell
};

class TerminalConsole : public Console {
public:
    explicit TerminalConsole(TerminalOptions options = {});
    // Restores the terminal (shell modes, normal screen, cursor) unless it was handed over.
    ~TerminalConsole() override;

    // The terminal already shows `shown` (left there by the previous program): the grid
    // becomes `shown`, and the start neither clears the terminal nor redraws those cells.
    // A terminal still in the previous program's mode is taken over here.
    void adoptScreen(const ScreenGrid& shown);
    // Just before the exec of the next program: shows the grid, flushes, and leaves the
    // terminal in program mode so that the next program takes over without a flash.
    void prepareHandOver();
    // The exec failed: carry on as before.
    void cancelHandOver();
    // The next program runs in this same process with `next` as its console: the grid is
    // shown, and the running terminal, with what curses knows of it, becomes `next`'s, so
    // that the next program starts with no set-up at all. This console then leaves the
    // terminal alone. A terminal never set up stays so; `next` sets it up on first use,
    // as a new process would.
    void passTerminalTo(TerminalConsole& next);

    // Rings the terminal bell (at most one bell per 150 ms; more are dropped) and waits
    // for the tone's length, so that a sequence of tones keeps its timing. A frequency
    // below 37 Hz is a rest. No bell when sound is off.
    void tone(int hz, double ticks) override;
    // Shows the grid and the cursor. A terminal smaller than 80 x 25 shows a request to
    // enlarge it instead.
    void refresh() override;
    bool numLock() const override { return false; }

    // Implementation state, kept out of this header so that curses stays out of it.
    struct Terminal;

protected:
    Key readKey() override;
    std::optional<Key> readKeyFor(std::optional<std::chrono::milliseconds> timeout) override;

private:
    Terminal& terminal();  // starts the terminal on first use
    std::optional<Key> nextKey(std::optional<std::chrono::steady_clock::time_point> deadline);

    TerminalOptions options_;
    std::unique_ptr<Terminal> terminal_;
    std::optional<ScreenGrid> adopted_;
    bool handedOver_ = false;
    bool passedOn_ = false;  // the terminal went to the next program's console
    std::chrono::steady_clock::time_point lastBell_{};
    std::chrono::steady_clock::time_point lastRefresh_{};
};

}  // namespace kv
