/*
 * Runs a field entry as a loop that waits for a key and passes it to `handle` until that returns
 * true, with the answer left in the caller's `FieldEntry`. The two run classes each live for one
 * call and share `writePrompt`, but hold the text differently. `FieldEntryRun` only appends, so
 * the length of `value` is also the cursor's place; `EditingRun` keeps `value` filled to the whole
 * field and moves `pos_` through it. An ordinary end goes through `finish`, which repaints the
 * field in the normal colours; the exit key bypasses it.
 */
#include "common/inkey.h"

#include "common/field_position.h"
#include "common/upper_case.h"

namespace kv {
namespace {

bool isPrintable(const Key& k) { return k.code().size() == 1 && k.ch() >= 32; }

// Where the field of an entry lies on the screen.
struct FieldPlace {
    int row, col;
};

// Returns the column just after the prompt as the field's start: position 409 is row 5, column 10,
// so a prompt of 6 characters puts the field at column 16.
FieldPlace writePrompt(Context& ctx, const FieldEntry& entry) {
    int row = fieldRow(entry.position), col = fieldColumn(entry.position);
    ctx.console.locate(row, col);
    ctx.console.print(entry.prompt);
    return {row, col + static_cast<int>(entry.prompt.size())};
}

// Writes `text` at a position in the current colours (clipped to the screen).
void writeAt(Console& con, int row, int col, const std::string& text) {
    con.putText(row, col, text, con.currentAttribute());
}

// --- INKEY ---

class FieldEntryRun {
public:
    FieldEntryRun(Context& ctx, FieldEntry& entry) : ctx_(ctx), con_(ctx.console), e_(entry) {}

    void run() {
        e_.backFlag = 0;
        e_.value.clear();
        field_ = writePrompt(ctx_, e_);
        ctx_.highlightColours();
        std::string shown;
        // Reads what the screen already shows in the field and writes it back in the highlight
        // colours. This text is not part of `value`: Enter pressed at once returns an empty value
        // and blanks the field.
        for (int i = 0; i < e_.length; ++i) {
            int c = field_.col + i;
            shown += ScreenGrid::contains(field_.row, c) ? static_cast<char>(con_.grid().at(field_.row, c).ch) : ' ';
        }
        writeAt(con_, field_.row, field_.col, shown);
        con_.locate(field_.row, field_.col);
        con_.showCursor(true);
        while (!handle(con_.waitKey())) {
        }
    }

private:
    // Handles one key; true when the field is finished.
    bool handle(const Key& k) {
        if (k == ctx_.state.ExitKey) {
            e_.value = ctx_.state.ExitKey;
            ctx_.normalColours();
            return true;
        }
        // Must come before the deleting branch below, which takes a character off `value` and so
        // needs one to be there.
        if (e_.value.empty() && (k == keys::Left || k == keys::Up || k == keys::Backspace)) {
            e_.backFlag = 1;
            return finish();
        }
        if (e_.value.empty() && k == Key::character('?')) {
            e_.value = "?";
            return finish();
        }
        if (k == keys::Backspace) {
            e_.value.pop_back();
            int col = field_.col + static_cast<int>(e_.value.size());
            writeAt(con_, field_.row, col, ".");
            con_.locate(field_.row, col);
            return false;
        }
        if (k == keys::Down || k == keys::Right || k == keys::Enter) return finish();
        if (!isPrintable(k)) return false;
        // The first character replaces the old text still on show with dots; later ones find the
        // dots in place.
        if (e_.value.empty()) writeAt(con_, field_.row, field_.col, std::string(static_cast<size_t>(e_.length), '.'));
        // A field of length 1 or more finishes on its last character, so this stops input only for
        // length 0.
        if (static_cast<int>(e_.value.size()) >= e_.length) return false;
        char c = upperChar(static_cast<char>(k.ch()));
        int col = field_.col + static_cast<int>(e_.value.size());
        e_.value += c;
        writeAt(con_, field_.row, col, std::string(1, c));
        con_.locate(field_.row, col + 1);
        if (static_cast<int>(e_.value.size()) == e_.length) return finish();
        return false;
    }

    // Pads only the shown copy, which wipes the remaining dots; `value` keeps its typed length.
    bool finish() {
        ctx_.normalColours();
        std::string shown = e_.value;
        if (static_cast<int>(shown.size()) < e_.length) shown.resize(static_cast<size_t>(e_.length), ' ');
        writeAt(con_, field_.row, field_.col, shown);
        con_.locate(field_.row, field_.col + static_cast<int>(shown.size()));
        return true;
    }

    Context& ctx_;
    Console& con_;
    FieldEntry& e_;
    FieldPlace field_{};
};

// --- the editing variant ---

constexpr char Fill = static_cast<char>(250);

// Between keys `value` holds exactly `len_` characters, with `Fill` standing for each blank.
// `pos_` counts from 1, and a value beyond `len_` after typing means the field is full.
class EditingRun {
public:
    EditingRun(Context& ctx, FieldEntry& entry, const EditingOptions& options)
        : ctx_(ctx), con_(ctx.console), e_(entry), opt_(options) {}

    void run() {
        // Leaves `backFlag` and the insert mode as they were, and reads no key.
        if (opt_.displayOnly) {
            writePrompt(ctx_, e_);
            e_.value.clear();
            return;
        }
        e_.backFlag = 0;
        con_.setInsertMode(false);
        len_ = e_.length < 0 ? 0 : static_cast<size_t>(e_.length);
        std::string v = e_.value;
        // Cuts or pads the starting value to the field: "AB C" in a field of 6 becomes "AB", a
        // fill, "C" and two fills.
        v.resize(len_, Fill);
        for (char& c : v)
            if (c == ' ') c = Fill;
        e_.value = v;
        pos_ = 1;
        ctx_.normalColours();
        field_ = writePrompt(ctx_, e_);
        redraw();
        // The first key may finish the field by itself, in which case the keyboard is never read.
        bool done = opt_.firstKey ? handle(*opt_.firstKey) : false;
        while (!done) {
            redraw();
            done = handle(con_.waitKey());
        }
    }

private:
    // Runs before every wait for a key, so `handle` only has to change `value`, `pos_` or the
    // insert mode and need not draw.
    void redraw() {
        ctx_.highlightColours();
        writeAt(con_, field_.row, field_.col, e_.value);
        ctx_.normalColours();
        size_t shownPos = pos_ > len_ ? len_ : pos_;
        con_.locate(field_.row, field_.col + static_cast<int>(shownPos) - 1);
        con_.showCursor(true);
        con_.setCursorShape(con_.insertMode() ? CursorShape::Insert : CursorShape::Overwrite);
    }

    // Puts text at the cursor and cuts what is pushed past the end. With "ABCDE" in a field of 5
    // and the cursor at 2, "X" gives "AXBCD" in insert mode and "AXCDE" otherwise. `pos_` advances
    // by the whole text even when part of it was cut, which is how callers see that the field is
    // full.
    void put(const std::string& text) {
        size_t at = pos_ - 1;
        if (at > e_.value.size()) at = e_.value.size();
        if (con_.insertMode()) {
            e_.value.insert(at, text);
        } else {
            e_.value.replace(at, text.size(), text);
        }
        e_.value.resize(len_, Fill);
        pos_ += text.size();
    }

    // Handles one key; true when the field is finished.
    bool handle(const Key& k) {
        if (k == ctx_.state.ExitKey) {
            e_.value = ctx_.state.ExitKey;
            ctx_.normalColours();
            con_.showCursor(false);
            return true;
        }
        // Has to precede the branch for printable characters, which would store the "?" itself.
        if (k == Key::character('?') && opt_.dataNumberPicker) {
            put(opt_.dataNumberPicker());
            return pos_ > len_ ? finish() : false;
        }
        if (k == keys::Esc) {
            // Finishing here keeps the text typed so far in `value`, so `endedByEsc` is what tells
            // the caller that it was not confirmed with Enter.
            if (e_.prompt == SaveAsPrompt) {
                if (opt_.endedByEsc) *opt_.endedByEsc = true;
                return finish();
            }
            e_.value.assign(len_, Fill);
            pos_ = 1;
            return false;
        }
        if (k == keys::Right) {
            // Stops on the last position; moving right never finishes the field.
            if (pos_ < len_) ++pos_;
            return false;
        }
        // Backspace moves without deleting, and from the first position it leaves the field
        // backwards, whereas Left just stops there.
        if (k == keys::Backspace || k == keys::Up) {
            if (pos_ <= 1) {
                e_.backFlag = 1;
                return finish();
            }
            --pos_;
            return false;
        }
        if (k == keys::Left) {
            if (pos_ > 1) --pos_;
            return false;
        }
        if (k == keys::Del) {
            // The added fill keeps `value` at `len_` characters; the test keeps a field of length
            // 0 from being erased.
            if (pos_ <= e_.value.size()) {
                e_.value.erase(pos_ - 1, 1);
                e_.value += Fill;
            }
            return false;
        }
        if (k == keys::Enter || k == keys::Down) return finish();
        if (k.code().size() == 1 && k.ch() >= ' ' && k.ch() <= '~') {
            char c = k.ch() == ' ' ? Fill : upperChar(static_cast<char>(k.ch()));
            put(std::string(1, c));
            return pos_ > len_ ? finish() : false;
        }
        return false;
    }

    // Turns fills back into blanks and drops those at the end, so leading and inner blanks survive
    // but trailing ones are lost, even typed ones.
    bool finish() {
        std::string v = e_.value;
        for (char& c : v)
            if (c == Fill) c = ' ';
        while (!v.empty() && v.back() == ' ') v.pop_back();
        e_.value = v;
        v.resize(len_, ' ');
        ctx_.normalColours();
        writeAt(con_, field_.row, field_.col, v);
        con_.showCursor(false);
        con_.setCursorShape(CursorShape::Normal);
        con_.locate(1, 1);
        return true;
    }

    Context& ctx_;
    Console& con_;
    FieldEntry& e_;
    const EditingOptions& opt_;
    FieldPlace field_{};
    size_t len_ = 0;
    size_t pos_ = 1;
};

}  // namespace

void INKEY(Context& ctx, FieldEntry& entry) { FieldEntryRun(ctx, entry).run(); }

void editingFieldEntry(Context& ctx, FieldEntry& entry, const EditingOptions& options) {
    EditingRun(ctx, entry, options).run();
}

}  // namespace kv
