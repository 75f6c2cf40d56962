// Light-bar menus: a framed list of choices at one of five places, a bar moved with the
// arrow keys (or the keypad digits "8" and "2"), running round at both ends. Enter
// chooses the lit line; F1 (`ExitKey`) always chooses the last line, by convention the
// exit line. `SELECT` draws through `WINDOW`, `SELECTS` through `WINDOW3`.
#pragma once

#include <span>
#include <string>

#include "common/window_stack.h"

namespace kv {

struct Context;

// The program-wide arguments of `SELECT`.
struct SelectArgs {
    WindowLines choices;  // entries 1..count, shown as given (callers pad them)
    int count = 0;
    int place = 1;        // 1..5; any other value counts as 1
    int selection = 0;    // out: the chosen line 1..count
};

// Runs the menu on the context's `windows` stack and leaves the chosen line in
// `args.selection`. The frame is drawn bright (the active-frame redraw of `WINDOW`) in
// the full generation; the earlier one has no such redraw and keeps the opening colours.
// A count above the table's 25 entries is taken as 25; a count below 1 shows nothing
// and gives selection 0.
void SELECT(Context& ctx, SelectArgs& args, WindowGeneration generation);

// Runs the menu on the context's `windows3` stack. `choices` is indexed from 1 like the
// window lines table (entry 0 unused); a count beyond its entries is cut to them. The
// title, when not empty, is written on the frame's top row in bright normal colours and
// widens the window when it is longer than every choice; it is emptied after use. Sets
// and returns the chosen line (0, with nothing shown, when there is no choice).
int SELECTS(Context& ctx, int& selection, std::string& title, int place, int count,
            std::span<const std::string> choices);

// `SELECTS` without a title for a menu whose first line is blank (a space above the
// choices, where the bar opens): choosing that line sounds the short beep and the menu
// runs again. Returns the line chosen below it.
int selectBelowBlankLine(Context& ctx, int place, int count, std::span<const std::string> choices);

}  // namespace kv
