#include "reports/editor/template_editor.h"

#include <algorithm>

#include "reports/editor/editor_screen.h"
#include "reports/editor/print_cell_dialog.h"
#include "reports/editor/report_control_dialog.h"
#include "reports/editor/storage_cells_window.h"
#include "reports/editor/template_listing.h"
#include "reports/editor/template_save.h"

namespace kv {
namespace {

constexpr int JumpColumns = 9;   // how much further the view jumps at the right edge
constexpr int TabColumns = 10;
constexpr int EndPolls = 50;     // keys dropped after "End reached "

// Key codes of the key map: a plain key's character, an extended key's scan code.
namespace code {
constexpr int Backspace = 8, Tab = 9, Enter = 13, CtrlP = 16, Esc = 27;
}  // namespace code

bool isSpecial(const Key& key) {
    if (key.isExtended()) return true;
    int c = key.ch();
    return c == code::Esc || c == code::Enter || c == code::Backspace || c == code::Tab;
}

}  // namespace

void TemplateEditor::run() {
    while (s_.ctx.console.pollKey()) {
    }
    for (;;) {
        placeCursor();
        handleKey(s_.ctx.console.waitKey());
    }
}

TemplateEditor::CellFlags TemplateEditor::cellFlags() const {
    if (!s_.onFormatLine()) return {};
    int p = s_.column();
    CellFlags f;
    f.left = s_.cellAt(p - 1) != ' ';
    f.onCell = s_.cellAt(p) != ' ';
    f.right = s_.cellAt(p + 1) != ' ' || f.onCell;
    return f;
}

void TemplateEditor::placeCursor() {
    Console& con = s_.ctx.console;
    s_.ctx.state.EditorColumn = static_cast<float>(s_.origin);
    con.locate(s_.line + 4, s_.cursorCol);
    con.showCursor(true);
    restoreCursorShape(s_);
}

void TemplateEditor::handleKey(const Key& key) {
    const CellFlags flags = cellFlags();
    const int keyCode = key.isExtended() ? key.scanCode() : key.ch();
    // Ctrl P, or the extended key with the same code.
    if (keyCode == code::CtrlP) {
        printTemplateListing(s_.ctx, s_.tpl);
        afterFunctionKey();
        return;
    }
    if (!isSpecial(key)) {
        // Control characters carry no text; a typed letter never lands on a print cell.
        if (key.code().size() == 1 && key.ch() >= ' ' && !flags.onCell) typeCharacter(static_cast<char>(key.ch()));
        return;
    }
    switch (keyCode) {
    case scan::Right: moveRight(1, true); break;
    case scan::Left: moveLeft(1); break;
    case scan::Up: s_.line = std::max(1, s_.line - 1); break;
    case scan::Down: s_.line = std::min(3, s_.line + 1); break;
    case scan::Home: toLineStart(s_.line); break;
    case scan::End: toLineEnd(); break;
    case code::Tab: moveRight(TabColumns, false); break;
    case scan::ShiftTab: moveLeft(TabColumns); break;
    case scan::F1:
        saveAndCompile(s_);
        afterFunctionKey();
        break;
    case scan::F1 + 4:
        editPrintCell(s_);
        afterFunctionKey();
        break;
    case scan::F1 + 5:
        deletePrintCell(s_);
        afterFunctionKey();
        break;
    case scan::F1 + 6:
        editStorageCells(s_);
        afterFunctionKey();
        break;
    case scan::F1 + 7:
        editReportControl(s_);
        afterFunctionKey();
        break;
    case scan::Ins: toggleInsertMode(s_); break;
    case scan::Del:
        if (!flags.right) deleteAtCursor();
        break;
    case code::Backspace:
        if (!flags.left && !flags.onCell) backspace();
        break;
    case code::Enter: toLineStart(std::min(3, s_.line + 1)); break;
    case code::Esc:
        if (!s_.onFormatLine()) blankHeaderLine();
        break;
    default: break;
    }
}

void TemplateEditor::moveRight(int columns, bool jump) {
    const int before = s_.column();
    s_.cursorCol += columns;
    if (s_.cursorCol <= ViewColumns) return;
    s_.cursorCol = ViewColumns;
    s_.origin = std::min(s_.origin + columns, LastViewOrigin);
    if (jump) {
        // The view jumps on so that a run of typing does not scroll at every key; the
        // cursor stays on the column after the one it left.
        const int target = std::min(before + 1, LastEditColumn);
        s_.origin = std::min(s_.origin + JumpColumns, LastViewOrigin);
        s_.cursorCol = target - s_.origin + 1;
    }
    redrawView(s_);
}

void TemplateEditor::moveLeft(int columns) {
    const int oldOrigin = s_.origin;
    bool redraw = false;
    s_.cursorCol -= columns;
    if (s_.cursorCol < 1) {
        s_.cursorCol = 1;
        s_.origin = std::max(1, s_.origin - columns);
        redraw = true;
    }
    if (s_.column() < FirstEditColumn) {
        s_.origin = 1;
        s_.cursorCol = FirstEditColumn;
    }
    if (redraw || s_.origin != oldOrigin) redrawView(s_);
}

void TemplateEditor::typeCharacter(char c) {
    if (s_.insert) {
        insertCharacter(c);
        return;
    }
    s_.currentLine()[static_cast<size_t>(s_.column() - 1)] = c;
    redrawLine(s_, s_.line);
    moveRight(1, true);
}

// The text from the cursor on moves one column right; column 132 keeps what it holds.
void TemplateEditor::insertCharacter(char c) {
    std::string& text = s_.currentLine();
    if (text[LastEditColumn - 1] != ' ') {
        refuseAtEnd();
        return;
    }
    const auto at = static_cast<size_t>(s_.column() - 1);
    text.insert(at, 1, c);
    text.erase(LastEditColumn, 1);
    if (s_.onFormatLine()) {
        s_.tpl.cellMap.insert(at, 1, ' ');
        s_.tpl.cellMap.erase(LastEditColumn, 1);
    }
    redrawLine(s_, s_.line);
    moveRight(1, true);
}

void TemplateEditor::refuseAtEnd() {
    Context& ctx = s_.ctx;
    const SharedState& st = ctx.state;
    ctx.console.putText(1, 1, "End reached ", attributeOf(int(st.NormalFg) + 8, int(st.NormalBg)));
    ctx.console.tone(150, 3);
    ctx.console.tone(0, 6);
    for (int i = 0; i < EndPolls; ++i) ctx.console.pollKey();
    ctx.console.putText(1, 1, "Report writer", attributeOf(int(st.NormalFg), int(st.NormalBg)));
}

// The text after the cursor moves one column left, a space enters at column 131; the
// label and column 132 are never touched.
void TemplateEditor::deleteAtCursor() {
    const auto at = static_cast<size_t>(s_.column() - 1);
    std::string& text = s_.currentLine();
    text.erase(at, 1);
    text.insert(LastEditColumn - 1, 1, ' ');
    if (s_.onFormatLine()) {
        s_.tpl.cellMap.erase(at, 1);
        s_.tpl.cellMap.insert(LastEditColumn - 1, 1, ' ');
    }
    redrawLine(s_, s_.line);
}

// Moving left stops at column 8, so at the first text column Backspace deletes the
// character under the cursor: the label is never reached.
void TemplateEditor::backspace() {
    moveLeft(1);
    deleteAtCursor();
}

// Columns 8 to 131 become spaces; column 132 keeps what a template file put there.
void TemplateEditor::blankHeaderLine() {
    std::string& text = s_.currentLine();
    text.replace(FirstEditColumn - 1, LastEditColumn - FirstEditColumn + 1, LastEditColumn - FirstEditColumn + 1, ' ');
    toLineStart(s_.line);
}

void TemplateEditor::toLineStart(int line) {
    s_.line = line;
    s_.cursorCol = FirstEditColumn;
    s_.origin = 1;
    redrawView(s_);
}

void TemplateEditor::toLineEnd() {
    s_.cursorCol = ViewColumns;
    s_.origin = LastViewOrigin;
    redrawView(s_);
}

void TemplateEditor::afterFunctionKey() {
    s_.ctx.highlightColours();
    restoreCursorShape(s_);
}

}  // namespace kv
