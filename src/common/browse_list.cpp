/*
 * Scrolls a list under a highlight bar that keeps its row, so that moving through the list means
 * changing the number of the first visible entry. Two public procedures wrap one run object, which
 * sends its drawing to the window routine of its form and then loops on keys until the operator
 * pastes or leaves. A search opens a second window for its text, closes it, and then steps the
 * same list by itself. Entry numbers start at 1, and the pasted number is worked out from the
 * first visible entry and the bar's row.
 */
#include "common/browse_list.h"

#include <algorithm>
#include <optional>

#include "common/beep.h"
#include "common/context.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/rounding.h"

namespace kv {
namespace {

enum class Form { Browse, Brows4 };

constexpr char Bar = '\xB3';

std::string browseStatusLine(Form form) {
    std::string b(1, Bar);
    return "Browse  " + b + " ESC-end search " + b + " \x11\xD9" + (form == Form::Brows4 ? "-Paste " : "-paste ") +
           b + " PgDn " + b + " PgUp " + b + " \x18\x19 scroll " + b + " ?-search " + b;
}

// How a browse ends.
enum class Outcome { Paste, Leave };

class BrowseRun {
public:
    struct Geometry {
        int frameTop, frameLeft, height, width;
    };

    BrowseRun(Context& ctx, Form form, std::span<const std::string> entries, int total, Geometry g, SearchErase erase)
        : ctx_(ctx), con_(ctx.console), form_(form), entries_(entries), total_(total), g_(g), erase_(erase) {
        // Lines for the window routine are counted from 1, so the greatest height is one less than
        // the size of its array. The bar's row is taken from the clamped height, so the clamp must
        // come first.
        g_.height = std::clamp(g_.height, 1, static_cast<int>(WindowLines{}.size()) - 1);
        // The width becomes the length of filled strings, where a negative number turned into a
        // size would be huge.
        g_.width = std::max(g_.width, 1);
        barRow_ = browseBarRow(g_.height);
    }

    // Runs the list from `top` (kept by the caller; `start` above 0 takes its place).
    // Returns the pasted entry's number, or nothing when the operator left.
    std::optional<int> run(int& start, int& top, bool openWindow) {
        if (top < 1) top = 1;
        // A requested start is used once and cleared; otherwise the next call would jump back to
        // it instead of going on from top.
        if (start > 0) {
            top = start;
            start = 0;
        }
        top_ = top;
        if (openWindow) window(1, listRect());
        window(7, {}, barRow_);
        writeList();
        writeStatusLine();
        Outcome outcome = browseKeys();
        top = top_;
        std::optional<int> pasted;
        if (outcome == Outcome::Paste) {
            // First visible entry 6 with the bar in row 5 gives entry 10. A number past the end is
            // lowered by the total once: with a total of 3, the list at 1 and the bar in row 5, 5
            // becomes 2.
            int n = top_ + barRow_ - 1;
            if (n > total_) n -= total_;
            pasted = n;
        }
        window(4);
        con_.putText(25, 1, std::string(80, ' '), normalAttr());
        return pasted;
    }

    // A number outside the table gives a reference to a lasting empty text, so callers need no
    // check of their own. The bound is the table's size, not total_.
    const std::string& entry(int n) const {
        static const std::string none;
        return n >= 1 && static_cast<size_t>(n) < entries_.size() ? entries_[static_cast<size_t>(n)] : none;
    }

private:
    // The last visible entry: the list always shows a window-full from `top_`.
    int bottom() const { return top_ + g_.height - 1; }

    InteriorRect listRect() const {
        return {g_.frameTop + 1, g_.frameLeft + 1, g_.frameTop + g_.height, g_.frameLeft + g_.width};
    }

    std::uint8_t normalAttr() const { return attributeOf(int(ctx_.state.NormalFg), int(ctx_.state.NormalBg)); }

    // One call of the form's window routine.
    void window(int operation, const InteriorRect& rect = {}, int line = 0, const std::string& newLine = {},
                std::span<const std::string> lines = {}) {
        // The two routines keep separate window stacks, so a window must be closed through the
        // same one that opened it.
        if (form_ == Form::Browse) {
            WindowArgs w;
            w.operation = operation;
            w.rect = rect;
            w.line = line;
            w.newLine = newLine;
            std::copy_n(lines.begin(), std::min(lines.size(), w.lines.size()), w.lines.begin());
            WINDOW(ctx_, w, WindowGeneration::Full);
        } else {
            WINDOW3(ctx_, operation, lines, rect.top, rect.left, rect.bottom, rect.right, line, newLine);
        }
    }

    void writeList() {
        // Element 0 stays empty because row k of the window takes element k.
        std::vector<std::string> lines(static_cast<size_t>(g_.height) + 1);
        for (int k = 1; k <= g_.height; ++k) lines[static_cast<size_t>(k)] = entry(top_ + k - 1);
        window(3, {}, 0, {}, lines);
    }

    void writeStatusLine() {
        con_.setColour(int(ctx_.state.NormalFg) + 8, int(ctx_.state.NormalBg));
        con_.locate(25, 1);
        con_.print(browseStatusLine(form_));
        ctx_.normalColours();
    }

    void writeSearchStatusLine() {
        std::string b(1, Bar);
        con_.setColour(int(ctx_.state.NormalFg) + 16, int(ctx_.state.NormalBg));
        con_.locate(25, 1);
        con_.print("     Search active    ");
        ctx_.normalColours();
        con_.print(b + "   Scroll  \x18\x19   " + b + "   [Esc] exit   " + b + "   \x11\xD9 Paste   " + b);
    }

    // One entry on; false (nothing changes) at the end of the list.
    bool forward() {
        // A total of 20 in a window of 10 stops with top_ at 11; a total no larger than the height
        // does not scroll.
        if (bottom() + 1 > total_) return false;
        // top_ moves first, because bottom() is counted from it and must name the entry that comes
        // into view.
        ++top_;
        window(5, {}, 0, entry(bottom()));
        return true;
    }

    bool back() {
        if (top_ - 1 < 1) return false;
        --top_;
        window(6, {}, 0, entry(top_));
        return true;
    }

    bool isLeaveKey(const Key& k) const {
        return k == keys::Esc || (form_ == Form::Brows4 && k == ctx_.state.ExitKey);
    }

    Outcome browseKeys() {
        for (;;) {
            Key k = con_.waitKey();
            if (k == keys::PgDn || k == "3") {
                // Single steps let the list stop exactly at its last entry; the steps left over do
                // nothing.
                for (int i = 0; i < g_.height; ++i) forward();
            } else if (k == keys::PgUp || k == "9") {
                for (int i = 0; i < g_.height; ++i) back();
            } else if (k == keys::Down || k == "2") {
                forward();
            } else if (k == keys::Up || k == "8") {
                back();
            } else if (k == keys::Enter) {
                return Outcome::Paste;
            } else if (isLeaveKey(k)) {
                return Outcome::Leave;
            } else if (k == "?") {
                // Leaving the search only returns to browsing, at the place the search reached, so
                // just the status line is written again.
                if (search() == Outcome::Paste) return Outcome::Paste;
                writeStatusLine();
            }
        }
    }

    // Asks for the search text in a window over the list's middle rows.
    std::string searchText() {
        // With frameTop 1, height 10 and the bar in row 5 the inside spans rows 5 to 8, and both
        // forms take the text on row 6.
        InteriorRect rect{g_.frameTop + barRow_ - 1, g_.frameLeft + 1, g_.frameTop + g_.height - barRow_ + 2,
                          g_.frameLeft + g_.width};
        window(1, rect);
        std::string text;
        if (form_ == Form::Browse) {
            con_.locate(g_.frameTop + 3, roundToInt(g_.width * 0.5 + g_.frameLeft - 3));
            con_.print("Search");
            // A field entry of its own: the caller's field-entry arguments stay as they are.
            FieldEntry field;
            field.position = fieldPosition(g_.frameTop + 5, g_.frameLeft + 1);
            field.length = g_.width;
            INKEY(ctx_, field);
            text = field.value;
        } else {
            int row = g_.frameTop + barRow_, col = g_.frameLeft + 1;
            con_.setColour(int(ctx_.state.NormalBg), int(ctx_.state.NormalFg));
            con_.putText(row, col, std::string(static_cast<size_t>(g_.width), '.'), con_.currentAttribute());
            std::string endKey;
            text.assign(static_cast<size_t>(g_.width), '.');
            searchTextEntry(ctx_, g_.width, col, row, endKey, text, erase_);
            // Dots mark the untyped places, so the text ends at the first one: a typed "St. John"
            // searches for "St". endKey is not looked at, so Esc too starts the search with what
            // was typed.
            text = text.substr(0, text.find('.'));
        }
        window(4);
        return text;
    }

    // An entry matches when it holds the text anywhere; an empty entry matches nothing,
    // so that an empty text finds the next non-empty entry.
    bool underBarMatches(const std::string& text) const {
        const std::string& e = entry(top_ + barRow_ - 1);
        return !e.empty() && e.find(text) != std::string::npos;
    }

    // The list runs on by itself until a match is under the bar; Down and Up go on to
    // the next match either way. While the list moves, keys are only polled, so the
    // screen is shown when the search stops or waits, not at every step.
    Outcome search() {
        std::string text = searchText();
        writeSearchStatusLine();
        enum class Direction { None, Forward, Back } direction = Direction::Forward;
        for (;;) {
            bool moved = false;
            if (direction == Direction::Forward) {
                // The step comes before the test, so the entry already under the bar is passed
                // over, unless the list is at its end and cannot move.
                moved = forward();
                if (underBarMatches(text)) direction = Direction::None;
            } else if (direction == Direction::Back) {
                moved = back();
                if (underBarMatches(text)) direction = Direction::None;
            }
            std::optional<Key> k;
            // A list that could not move waits for a key, as polling there would spin without end.
            if (moved && direction != Direction::None)
                k = con_.pollKey();
            else
                k = con_.waitKey();
            if (!k) continue;
            if (*k == keys::Enter) return Outcome::Paste;
            if (isLeaveKey(*k)) return Outcome::Leave;
            // A key other than these stops a running list; a later Down or Up sets it off again.
            if (*k == keys::Down || *k == "2")
                direction = Direction::Forward;
            else if (*k == keys::Up || *k == "8")
                direction = Direction::Back;
            else
                direction = Direction::None;
        }
    }

    Context& ctx_;
    Console& con_;
    Form form_;
    // A view of the caller's table, which must outlive the run.
    std::span<const std::string> entries_;
    int total_;
    Geometry g_;
    SearchErase erase_;
    int barRow_ = 1;
    int top_ = 1;
};

}  // namespace

int browseBarRow(int height) { return std::max(1, height / 2); }

void BROWSE(Context& ctx, BrowseArgs& args) {
    args.result.clear();
    BrowseRun list(ctx, Form::Browse, args.entries, args.total,
                   {args.frameTop, args.frameLeft, args.height, args.width}, SearchErase::Dot);
    if (auto n = list.run(args.start, args.top, true)) args.result = list.entry(*n);
}

void BROWS4(Context& ctx, std::span<const std::string> entries, int total, int frameTop, int frameLeft,
            int height, int width, std::string& result, int& chosen, int& start, int& top, int& openFlag,
            SearchErase erase) {
    result.clear();
    BrowseRun list(ctx, Form::Brows4, entries, total, {frameTop, frameLeft, height, width}, erase);
    bool open = openFlag != -1;
    // The flag is -1 while the list runs and 0 afterwards, since run() closes the window even when
    // it did not open it.
    openFlag = -1;
    auto n = list.run(start, top, open);
    openFlag = 0;
    // Entry numbers start at 1, so 0 can stand for no choice.
    chosen = n.value_or(0);
    if (n) result = list.entry(*n);
}

void searchTextEntry(Context& ctx, int maxLength, int column, int row, std::string& endKey, std::string& text,
                     SearchErase erase) {
    Console& con = ctx.console;
    con.setColour(int(ctx.state.NormalBg), int(ctx.state.NormalFg));
    con.showCursor(true);
    endKey.clear();
    int position = 0;
    while (position < maxLength) {
        // Past column 80 the cursor is no longer moved, though characters are still taken into the
        // text.
        if (column + position <= 80) con.locate(row, column + position);
        Key k = con.waitKey();
        if (k.code().size() == 1 && k.ch() >= 32 && k.ch() <= 122) {
            auto at = static_cast<size_t>(position);
            // A shorter text grows with dots; characters the caller left beyond the typed ones
            // stay in it.
            if (text.size() <= at) text.resize(at + 1, '.');
            text[at] = static_cast<char>(k.ch());
            con.putText(row, column + position, k.code(), con.currentAttribute());
            ++position;
        } else if (k == keys::Backspace) {
            // At the first place Backspace clears that place without moving back.
            if (position > 0) --position;
            auto at = static_cast<size_t>(position);
            if (at < text.size()) text[at] = '.';
            con.putText(row, column + position, erase == SearchErase::Dot ? "." : " ", con.currentAttribute());
        } else if (k == keys::Enter || k == keys::Up || k == keys::Down) {
            // These keys leave endKey empty, so the caller cannot tell them apart.
            break;
        } else if (k == keys::Esc) {
            endKey = k.code();
            break;
        } else if (k.isExtended() && k.scanCode() >= scan::F1 && k.scanCode() <= scan::F1 + 10) {
            endKey = std::string(1, static_cast<char>(k.scanCode()));
            break;
        } else {
            shortBeep(con);
        }
    }
    ctx.normalColours();
    con.setCursorShape(CursorShape::Normal);
    con.showCursor(false);
}

}  // namespace kv
