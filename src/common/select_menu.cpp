/*
 * Both menus take the same course: cut the count to the choices present, work out a rectangle from
 * the place and the widest line, and draw it with window operations 1 and 3. A shared key loop
 * then lights (7) and darkens (8) lines until one is chosen, after which the normal colours return
 * and operation 4 ends the window. SELECT also runs operation 9 and answers through its argument
 * block; SELECTS can write a title and returns the line too.
 */
#include "common/select_menu.h"

#include <algorithm>
#include <vector>

#include "common/beep.h"
#include "common/context.h"
#include "common/rounding.h"

namespace kv {
namespace {

enum class Form { Select, Selects };

// Counting starts at 1 because entry 0 is unused, so the caller must first cut count to the size
// less one.
int widestChoice(std::span<const std::string> choices, int count) {
    size_t width = 0;
    for (int k = 1; k <= count; ++k) width = std::max(width, choices[static_cast<size_t>(k)].size());
    return static_cast<int>(width);
}

// The interior rectangle of a menu of `count` lines `width` wide at a place.
InteriorRect menuRect(int place, int count, int width, Form form) {
    int top = 2, left = 2;
    // Place 1 and unknown places keep row 2, column 2.
    switch (place) {
        case 2: left = 45; break;
        case 3: top = 10; break;
        case 4: top = 10; left = 45; break;
        case 5:
            top = 8;
            // Centres the window around column 39: a width of 20 gives 39 - 10 = 29. SELECTS keeps
            // column 29 whatever the width.
            left = form == Form::Select ? roundToInt(39 - width * 0.5) : 29;
            break;
        default: break;
    }
    // The bottom is the row of the last choice: 5 choices from row 10 end on row 14.
    return InteriorRect{top, left, top + count - 1, left + width};
}

// What a key does to the bar.
enum class Move { None, Up, Down, Exit, Choose };

Move moveFor(const Key& key, const Context& ctx) {
    // Tested first, so the exit key wins even if it is set to a key the bar also uses.
    if (key.code() == ctx.state.ExitKey) return Move::Exit;
    if (key == keys::Up || key == "8") return Move::Up;
    if (key == keys::Down || key == "2") return Move::Down;
    if (key == keys::Enter) return Move::Choose;
    return Move::None;
}

// A light bar needs no cursor: it is hidden while the bar runs, and shows again as it
// was once the menu is done.
class CursorHidden {
public:
    // The old visibility is read before the cursor is hidden, so the destructor can put it back on
    // every way out of the loop, an exception included.
    explicit CursorHidden(Console& con) : con_(con), was_(con.cursorVisible()) { con_.showCursor(false); }
    ~CursorHidden() { con_.showCursor(was_); }
    CursorHidden(const CursorHidden&) = delete;
    CursorHidden& operator=(const CursorHidden&) = delete;

private:
    Console& con_;
    bool was_;
};

// Moves the bar until Enter or F1; `highlight(line, on)` lights or darkens a line.
// Returns the chosen line.
template <class Highlight>
int runBar(Context& ctx, int count, Highlight highlight) {
    CursorHidden noCursor(ctx.console);
    int selection = 1;
    highlight(selection, true);
    for (;;) {
        Move move = moveFor(ctx.console.waitKey(), ctx);
        if (move == Move::Up || move == Move::Down) {
            // The old line is darkened before the selection changes, since the highlight call
            // needs its number. With 5 lines, up from 1 goes to 5 and down from 5 goes to 1.
            highlight(selection, false);
            if (move == Move::Up)
                selection = selection == 1 ? count : selection - 1;
            else
                selection = selection == count ? 1 : selection + 1;
            highlight(selection, true);
        } else if (move == Move::Exit) {
            return count;
        } else if (move == Move::Choose) {
            return selection;
        }
    }
}

}  // namespace

void SELECT(Context& ctx, SelectArgs& args, WindowGeneration generation) {
    int count = std::min(args.count, static_cast<int>(args.choices.size()) - 1);
    // Set before the early return, so an empty menu leaves 0 and not an earlier choice.
    args.selection = 0;
    if (count < 1) return;
    WindowArgs w;
    w.rect = menuRect(args.place, count, widestChoice(args.choices, count), Form::Select);
    // The extra one copies entry 0 as well, which keeps choice k at index k.
    std::copy(args.choices.begin(), args.choices.begin() + count + 1, w.lines.begin());
    auto run = [&](int operation, int line = 0) {
        w.operation = operation;
        w.line = line;
        WINDOW(ctx, w, generation);
    };
    run(1);
    run(3);
    run(9);
    args.selection = runBar(ctx, count, [&](int line, bool on) { run(on ? 7 : 8, line); });
    ctx.normalColours();
    run(4);
}

int SELECTS(Context& ctx, int& selection, std::string& title, int place, int count,
            std::span<const std::string> choices) {
    count = std::min(count, static_cast<int>(choices.size()) - 1);
    selection = 0;
    if (count < 1) {
        // Emptied here too, so an unused title does not turn up on the next menu.
        title.clear();
        return selection;
    }
    int width = std::max(widestChoice(choices, count), static_cast<int>(title.size()));
    InteriorRect r = menuRect(place, count, width, Form::Selects);
    std::vector<std::string> lines(choices.begin(), choices.begin() + count + 1);
    auto run = [&](int operation, int line = 0) {
        WINDOW3(ctx, operation, lines, r.top, r.left, r.bottom, r.right, line, std::string());
    };
    run(1);
    run(3);
    if (!title.empty()) {
        ctx.brightColours();
        // Half the spare width goes to the left of the title: 10 characters in a width of 20 from
        // column 2 start at column 7.
        ctx.console.locate(r.top - 1, roundToInt(r.left + (width - static_cast<double>(title.size())) * 0.5));
        ctx.console.print(title);
        title.clear();
    }
    selection = runBar(ctx, count, [&](int line, bool on) { run(on ? 7 : 8, line); });
    ctx.normalColours();
    run(4);
    return selection;
}

int selectBelowBlankLine(Context& ctx, int place, int count, std::span<const std::string> choices) {
    for (;;) {
        // Each round starts afresh, with the bar back on the blank line. A menu without choices
        // returns 0 at once.
        int selection = 0;
        std::string title;
        SELECTS(ctx, selection, title, place, count, choices);
        if (selection != 1) return selection;
        shortBeep(ctx.console);
    }
}

}  // namespace kv
