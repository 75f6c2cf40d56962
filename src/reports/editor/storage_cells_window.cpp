/*
 * Edits the storage cells in place through a scrolling window: each turn of the loop redraws the
 * visible rows, waits for a key and applies it to the cell under the cursor. The cell is found
 * from the first shown cell plus the cursor row, so scrolling and moving both change which text is
 * edited. Changes go directly into the session's template, and the exit key only closes the window
 * without undoing them.
 */
#include "reports/editor/storage_cells_window.h"

#include <algorithm>

#include "common/upper_case.h"
#include "common/window_stack.h"
#include "reports/editor/editor_screen.h"

namespace kv {
namespace {

constexpr int WindowTop = 10;     // interior rows 10 to 21
constexpr int WindowLeft = 30;    // interior columns 30 to 75
constexpr int VisibleRows = 12;
constexpr int FirstFormulaColumn = 3;
constexpr int LastColumn = StorageCellWidth;  // 46: never typed into
// 26 - 12 = 14, so the last page shows "O" to "Z". Paging down from "A" therefore goes to first
// cell 12 and then 14, with the cursor row unchanged.
constexpr int LastFirstShown = TemplateCells - VisibleRows;

class StorageCellsWindow {
public:
    explicit StorageCellsWindow(EditorSession& s) : s_(s) {}

    void run() {
        Console& con = s_.ctx.console;
        con.tone(100, 3);
        WindowArgs window;
        window.operation = 1;
        window.rect = {WindowTop, WindowLeft, WindowTop + VisibleRows - 1, WindowLeft + StorageCellWidth - 1};
        WINDOW(s_.ctx, window, WindowGeneration::Full);
        s_.ctx.normalColours();
        con.locate(9, 45);
        con.print("Storage Cell Edit");
        for (;;) {
            draw();
            Key key = con.waitKey();
            if (key == s_.ctx.state.ExitKey) break;
            handle(key);
        }
        window.operation = 4;
        WINDOW(s_.ctx, window, WindowGeneration::Full);
    }

private:
    int current() const { return first_ + row_ - 1; }
    std::string& text() { return s_.tpl.storage[static_cast<size_t>(current())]; }

    void draw() {
        const SharedState& st = s_.ctx.state;
        // Background and foreground are swapped here to show the cells in inverse.
        std::uint8_t inverse = attributeOf(int(st.NormalBg), int(st.NormalFg));
        Console& con = s_.ctx.console;
        for (int r = 1; r <= VisibleRows; ++r)
            con.putText(WindowTop + r - 1, WindowLeft, s_.tpl.storage[static_cast<size_t>(first_ + r - 1)], inverse);
        con.locate(WindowTop + row_ - 1, WindowLeft + column_ - 1);
        con.showCursor(true);
        restoreCursorShape(s_);
    }

    // Writes or inserts `chars` at the cursor; the text stays 46 characters.
    void put(const std::string& chars) {
        std::string& t = text();
        auto at = static_cast<size_t>(column_ - 1);
        if (s_.insert) {
            t.insert(at, chars);
        } else {
            t.replace(at, chars.size(), chars);
        }
        // In insert mode the text grows past 46 characters, and this cuts off what was pushed out
        // at the right; that text is lost.
        t.resize(StorageCellWidth, ' ');
        column_ += static_cast<int>(chars.size());
    }

    void deleteAtCursor() {
        std::string& t = text();
        t.erase(static_cast<size_t>(column_ - 1), 1);
        // Everything right of the cursor has moved one column left, so a space fills column 46.
        t.resize(StorageCellWidth, ' ');
    }

    void nextCell() {
        if (current() == TemplateCells - 1) return;
        // The cursor moves down to the last row before the list scrolls. The test above stops at
        // "Z", which keeps the first shown cell at 14 or less.
        if (row_ < VisibleRows) ++row_;
        else ++first_;
    }

    void previousCell() {
        if (current() == 0) return;
        if (row_ > 1) --row_;
        else --first_;
    }

    void handle(const Key& key) {
        if (key.code().size() == 1 && key.ch() >= ' ' && key.ch() <= '~') {
            // The picker opens only where three more columns fit, up to column 43. At 44 and 45
            // the "?" is entered as an ordinary character, and at 46 it does nothing. An empty
            // pick leaves the text as it was.
            if (key.ch() == '?' && column_ + 3 <= LastColumn) {
                std::string code = s_.pickDataNumber();
                if (!code.empty()) put(code);
            } else if (column_ < LastColumn) {
                put(std::string(1, upperChar(static_cast<char>(key.ch()))));
            }
            return;
        }
        if (key == keys::Right) column_ = std::min(column_ + 1, LastColumn);
        else if (key == keys::Left) column_ = std::max(column_ - 1, FirstFormulaColumn);
        else if (key == keys::Backspace) {
            // At column 3 Backspace does nothing, so the letter and "=" in columns 1 and 2 stay.
            if (column_ > FirstFormulaColumn) {
                --column_;
                deleteAtCursor();
            }
        } else if (key == keys::Del) deleteAtCursor();
        else if (key == keys::Enter) {
            nextCell();
            column_ = FirstFormulaColumn;
        } else if (key == keys::Down) nextCell();
        else if (key == keys::Up) previousCell();
        else if (key == keys::Ins) toggleInsertMode(s_);
        else if (key == keys::Home) {
            column_ = FirstFormulaColumn;
            row_ = 1;
        } else if (key == keys::End) {
            column_ = FirstFormulaColumn;
            row_ = VisibleRows;
        } else if (key == keys::PgUp) first_ = std::max(0, first_ - VisibleRows);
        else if (key == keys::PgDn) first_ = std::min(LastFirstShown, first_ + VisibleRows);
    }

    EditorSession& s_;
    int first_ = 0;  // the cell in the first visible row (0 = "A")
    int row_ = 1;
    int column_ = FirstFormulaColumn;
};

}  // namespace

void editStorageCells(EditorSession& s) {
    // Rewrites each cell with its own letter, "=" and a formula of exactly 44 characters. The
    // window indexes the texts by cursor column and counts on this length, so it has to happen
    // before the window opens.
    for (int i = 0; i < TemplateCells; ++i) s.tpl.setStorageFormula(i, s.tpl.storageFormula(i));
    // A template made in this run gets its storage cells once it has been saved and
    // opened again.
    if (s.createdThisRun) return;
    StorageCellsWindow(s).run();
}

}  // namespace kv
