/*
 * Lists a folder's files by wildcard and lets the operator choose one in a window. DIRFULL gets
 * the sorted matches from DIRSUB, cuts off their extensions and hands them to a picker, whose key
 * loop runs until a name or the exit key is returned. The picker's state is a page counted from 0
 * and a slot counted from 1; together they give the entry, and the lit slot on the screen has to
 * follow them.
 */
#include "common/dir_picker.h"

#include <algorithm>
#include <optional>

#include "common/context.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/number_style.h"

namespace kv {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Names equal but for case are ordered by spelling, so "A.RPT" comes before "a.rpt" and the order
// does not depend on how the folder was read. The bytes are compared unsigned, which puts codes
// above 127 after the letters.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    auto cmp = [](char x, char y) { return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y)); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), cmp)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), cmp)) return false;
    return a < b;
}

constexpr int PageSize = 20;
constexpr int NameLength = 8;

// Holds the names and the cursor while the window is open. run opens the window and each of its
// returns passes through leave, which closes it; a new way out must do the same.
class DirPicker {
public:
    DirPicker(Context& ctx, std::vector<std::string> names, DirPlace place)
        : ctx_(ctx), con_(ctx.console), names_(std::move(names)), r_(place.rowOffset), c_(place.columnOffset) {}

    std::string run() {
        window(1);
        con_.putText(r_ + 9, c_ + 2, "Use arrow keys to select or enter file name", highlightAttr());
        showPage(1);
        for (;;) {
            Key k = con_.waitKey();
            if (k == keys::Up || k == "8") {
                // A row has four slots, so up and down move by four. From the top row, up goes to
                // slot 17 of the page before, the start of its last row, whatever the column was.
                if (slot_ - 4 > 0)
                    moveTo(slot_ - 4);
                else
                    previousPage(17);
            } else if (k == keys::Down || k == "2") {
                // With no name below, this tries the next page; on the last page nothing moves. Of
                // six names, down from slot 3 stays there, as slot 7 is empty.
                if (slot_ + 4 <= countOnPage())
                    moveTo(slot_ + 4);
                else
                    nextPage();
            } else if (k == keys::Left || k == "4") {
                if (slot_ - 1 > 0)
                    moveTo(slot_ - 1);
                else
                    previousPage(20);
            } else if (k == keys::Right || k == "6") {
                if (slot_ + 1 <= countOnPage())
                    moveTo(slot_ + 1);
                else
                    nextPage();
            } else if (k == keys::PgDn || k == "3") {
                nextPage();
            } else if (k == keys::PgUp || k == "9") {
                previousPage(1);
            } else if (k == keys::Enter) {
                // Slot 3 of the second page is entry 1 x 20 + 3 = 23. An empty list still has slot
                // 1 lit, so Enter must be caught here and count as leaving.
                return leave(names_.empty() ? ctx_.state.ExitKey : nameAt(page_ * PageSize + slot_));
            } else if (k == ctx_.state.ExitKey) {
                return leave(ctx_.state.ExitKey);
            } else if (k.code().size() == 1 && k.ch() >= 65 && k.ch() <= 122) {
                // Codes 65 to 122 run from "A" to "z". Digits cannot begin a new name: 2, 3, 4, 6,
                // 8 and 9 already move the cursor, and the rest are ignored.
                if (auto typed = newName(k)) return leave(*typed);
            }
        }
    }

private:
    int count() const { return static_cast<int>(names_.size()); }
    // Rounds up: 45 names make 3 pages, the last one with 5 names.
    int pageCount() const { return (count() + PageSize - 1) / PageSize; }
    int countOnPage() const { return std::min(PageSize, count() - page_ * PageSize); }

    // Entry `index` (from 1), or an empty text past the last name.
    std::string nameAt(int index) const {
        return index >= 1 && index <= count() ? names_[static_cast<size_t>(index - 1)] : std::string();
    }

    std::uint8_t normalAttr() const { return attributeOf(int(ctx_.state.NormalFg), int(ctx_.state.NormalBg)); }
    std::uint8_t highlightAttr() const {
        return attributeOf(int(ctx_.state.HighlightFg), int(ctx_.state.HighlightBg));
    }

    void window(int operation) {
        WindowArgs w;
        w.operation = operation;
        w.rect = InteriorRect{r_ + 2, c_ + 2, r_ + 8, c_ + 44};
        WINDOW(ctx_, w, WindowGeneration::Full);
    }

    // Uses the current page_, so a slot must be unlit before the page changes or be redrawn by
    // showPage.
    void writeSlot(int slot, bool lit) {
        // The padding overwrites what stood in the slot, also where the last page has no name. A
        // name longer than nine characters is cut on the screen only; the whole name is returned.
        std::string text = nameAt(page_ * PageSize + slot) + std::string(9, ' ');
        // Five rows of four, ten columns apart: slot 6 stands in the second row and second column,
        // at row r_ + 4 and column c_ + 14.
        con_.putText(r_ + 3 + (slot - 1) / 4, c_ + 4 + 10 * ((slot - 1) % 4), text.substr(0, 9),
                     lit ? highlightAttr() : normalAttr());
    }

    void showPage(int startSlot) {
        for (int s = 1; s <= PageSize; ++s) writeSlot(s, false);
        slot_ = startSlot;
        writeSlot(slot_, true);
        con_.putText(r_ + 1, c_ + 15,
                     "\x11Page" + printedNumber(page_ + 1) + "of" + printedNumber(pageCount()) + "\x10",
                     highlightAttr());
    }

    void moveTo(int slot) {
        writeSlot(slot_, false);
        slot_ = slot;
        writeSlot(slot_, true);
    }

    void nextPage() {
        if ((page_ + 1) * PageSize >= count()) return;
        ++page_;
        showPage(1);
    }

    // A page with another after it is full, so the start slots 17 and 20 that run passes always
    // hold a name.
    void previousPage(int startSlot) {
        if (page_ == 0) return;
        --page_;
        showPage(startSlot);
    }

    // The new-name entry, begun with the key `first`. Nothing when the operator gave up
    // the new name (F1, or back out of the field): the list is live again.
    std::optional<std::string> newName(const Key& first) {
        // Page and slot stay as they are during the entry, so that giving up only has to light the
        // same slot again.
        writeSlot(slot_, false);
        const std::string prompt = "New file : ";
        con_.putText(r_ + 8, c_ + 4, prompt + std::string(NameLength, '.'), highlightAttr());
        FieldEntry field;
        field.position = fieldPosition(r_ + 8, c_ + 4 + static_cast<int>(prompt.size()));
        field.length = NameLength;
        EditingOptions options;
        options.firstKey = first;
        editingFieldEntry(ctx_, field, options);
        if (field.value == ctx_.state.ExitKey || field.backFlag == 1) {
            // Wipes the prompt and the field, 11 + 8 characters, with room to spare.
            con_.putText(r_ + 8, c_ + 4, std::string(28, ' '), normalAttr());
            writeSlot(slot_, true);
            return std::nullopt;
        }
        return field.value;
    }

    std::string leave(std::string value) {
        window(4);
        return value;
    }

    Context& ctx_;
    Console& con_;
    std::vector<std::string> names_;
    int r_, c_;
    int page_ = 0;
    int slot_ = 1;
};

}  // namespace

// Fills a table from the ends of both texts backwards, so that the answers for the shorter
// remainders are ready when a cell needs them. The time grows with the product of the two lengths,
// however many stars the pattern has.
bool matchesWildcard(std::string_view pattern, std::string_view name) {
    const size_t P = pattern.size(), N = name.size();
    // match[i][j]: pattern from i matches name from j.
    std::vector<std::vector<char>> match(P + 1, std::vector<char>(N + 1, 0));
    // Two empty remainders match; an empty pattern therefore matches only an empty name.
    match[P][N] = 1;
    for (size_t i = P; i-- > 0;) {
        std::string_view rest = pattern.substr(i);
        for (size_t j = N + 1; j-- > 0;) {
            bool atEnd = j == N;
            bool ok = false;
            // Lets "NAME." and "NAME.*" match a name that has no dot at all.
            if (atEnd && (rest == "." || rest == ".*")) {
                ok = true;
            } else if (pattern[i] == '*') {
                // The star either stands for nothing more, or takes one character and stays. The
                // second case reads this same row at j + 1, which is why j runs downwards.
                ok = match[i + 1][j] || (!atEnd && match[i][j + 1]);
            } else if (pattern[i] == '?') {
                // For "A?.TXT" and "A.TXT" the "?" meets the dot, takes nothing, and the dot is
                // left for the pattern's own.
                ok = (!atEnd && match[i + 1][j + 1]) || ((atEnd || name[j] == '.') && match[i + 1][j]);
            } else {
                ok = !atEnd && lower(pattern[i]) == lower(name[j]) && match[i + 1][j + 1];
            }
            match[i][j] = ok ? 1 : 0;
        }
    }
    return match[0][0] != 0;
}

std::vector<std::string> DIRSUB(FileSystem& files, const std::string& pattern) {
    size_t slash = pattern.find_last_of('/');
    // The folder keeps its closing slash.
    std::string folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    std::string_view wildcard = std::string_view(pattern).substr(slash == std::string::npos ? 0 : slash + 1);
    std::vector<std::string> names;
    for (std::string& name : files.listFiles(folder))
        if (matchesWildcard(wildcard, name)) names.push_back(std::move(name));
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

DirPlace dirPlace(int placeCode) {
    if (placeCode < 0 || placeCode > 3) placeCode = 0;
    return {placeCode >= 2 ? 14 : 0, placeCode % 2 == 1 ? 30 : 0};
}

std::string DIRFULL(Context& ctx, const std::string& pattern, int placeCode) {
    std::vector<std::string> names = DIRSUB(ctx.files, pattern);
    // Only after matching, since the pattern needs the extension. Files that differ in extension
    // alone then show as equal names, and the result does not tell which was meant.
    for (std::string& name : names) name = name.substr(0, name.find('.'));
    return DirPicker(ctx, std::move(names), dirPlace(placeCode)).run();
}

}  // namespace kv
