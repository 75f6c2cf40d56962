/*
 * Runs the create, edit and delete actions for print cells on the format line. Creating takes a
 * free slot and editing takes the existing cell off the line first; both then run the same dialog,
 * which walks through a table of prompts and writes the answers straight into the template's cell.
 * Reaching the last step builds the picture, checks that it fits and places it. The cell map,
 * which holds a cell's letter in the columns it occupies, decides what is under the cursor and
 * where there is room.
 */
#include "reports/editor/print_cell_dialog.h"

#include <array>

#include "common/basic_val.h"
#include "common/window_stack.h"
#include "reports/editor/cell_picture.h"
#include "reports/editor/dialog_prompt.h"
#include "reports/editor/editor_screen.h"

namespace kv {
namespace {

constexpr std::string_view PlacementErrorValue = "error";

void refusalTone(EditorSession& s) { s.ctx.console.tone(100, 2); }

void openCellWindow(EditorSession& s, char letter) {
    WindowArgs window;
    window.operation = 1;
    window.rect = {10, 10, 17, 65};
    WINDOW(s.ctx, window, WindowGeneration::Full);
    s.ctx.normalColours();
    s.ctx.console.locate(9, 26);
    s.ctx.console.print(std::string("Print Cell Edit [") + letter + "]");
}

// Operation 4 closes the window that openCellWindow opened.
void closeWindow(EditorSession& s) {
    WindowArgs window;
    window.operation = 4;
    WINDOW(s.ctx, window, WindowGeneration::Full);
}

// The order must match the table in stepOf, which is indexed by these values. Place has no entry
// there, so it must be handled before a step is asked.
enum class Step { Type, AlphaLength, AlphaData, Left, Right, Commas, Totals, Formula, Place };

// One prompt of the dialog: the attribute it edits, its check, where Back and the next
// answer lead.
struct CellStep {
    DialogPrompt prompt;
    // The alpha and numeric branches share fields: size holds the length or the digits left, data
    // the data number or the digits right.
    std::string PrintCell::*attribute;
    Step back;
    Step next;
};

bool yesOrNo(const std::string& v) { return v == "Y" || v == "N"; }

const CellStep& stepOf(Step step) {
    static const std::array<CellStep, 8> steps = {{
        {{11, 11, "[D]ollar/[P]ercent/[N]umeric/[A]lpha : ", 1}, &PrintCell::type, Step::Type, Step::Place},
        {{12, 11, "Length (01-99)                       : ", 2}, &PrintCell::size, Step::Type, Step::AlphaData},
        {{13, 11, "Data number                          : ", 3, true}, &PrintCell::data, Step::AlphaLength, Step::Place},
        {{12, 11, "#'s left of decimal (0-8)            : ", 1}, &PrintCell::size, Step::Type, Step::Right},
        {{13, 11, "#'s right of decimal (0-3)           : ", 1}, &PrintCell::data, Step::Left, Step::Commas},
        {{14, 11, "Use commas [Y]es [N]o ?              : ", 1}, &PrintCell::commas, Step::Right, Step::Totals},
        {{15, 11, "Appear on total lines [Y]es [N]o ?   : ", 1}, &PrintCell::totals, Step::Commas, Step::Formula},
        {{16, 11, "Formula ==> ", 40, true}, &PrintCell::formula, Step::Totals, Step::Place},
    }};
    return steps[static_cast<size_t>(step)];
}

// The message for a value the step refuses, or empty when it is accepted.
std::string refusal(Step step, const std::string& v) {
    switch (step) {
    case Step::Type:
        return (v == "D" || v == "P" || v == "N" || v == "A") ? "" : "Invalid response...";
    // Only the lower limit is tested; the two-character field keeps a typed answer to 99. Text
    // without a leading number counts as 0 and is refused.
    case Step::AlphaLength: return basicVal(v) >= 1 ? "" : "Length out of range";
    case Step::Left: return basicVal(v) <= 8 ? "" : "Length out of range";
    case Step::Right: return basicVal(v) <= 3 ? "" : "Length out of range";
    case Step::Commas:
    case Step::Totals: return yesOrNo(v) ? "" : "Respond 'Y' for yes or 'N' for no...";
    default: return "";
    }
}

class PrintCellDialog {
public:
    // An existing cell starts in the display pass, a new one goes straight to the questions. The
    // copy in remembered_ is taken before any answer is stored, so F1 can bring it back.
    PrintCellDialog(EditorSession& s, int slot, int start, bool existing)
        : s_(s), slot_(slot), start_(start), existing_(existing), display_(existing),
          remembered_(s.tpl.cells[static_cast<size_t>(slot)]) {}

    // For an existing alpha cell the steps run Type, AlphaLength, AlphaData, Place as display
    // only, then start again at Type with real input. A picture that does not fit also leads back
    // to Type, with the answers given so far still offered.
    void run() {
        openCellWindow(s_, letter());
        Step step = Step::Type;
        for (;;) {
            if (step == Step::Place) {
                if (display_) {
                    display_ = false;
                    step = Step::Type;
                    continue;
                }
                if (place()) return;
                step = Step::Type;
                continue;
            }
            std::optional<Step> next = ask(step);
            if (!next) {
                cancel();
                return;
            }
            step = *next;
        }
    }

private:
    char letter() const { return cellLetter(slot_); }
    PrintCell& cell() { return s_.tpl.cells[static_cast<size_t>(slot_)]; }

    // Asks one step; the step to go on with, or nothing for F1.
    std::optional<Step> ask(Step step) {
        const CellStep& def = stepOf(step);
        std::string& attribute = cell().*def.attribute;
        PromptAnswer answer = askPrompt(s_, def.prompt, attribute, display_);
        if (answer.outcome == PromptOutcome::Exit) return std::nullopt;
        // Back on the first prompt has no earlier step, so it falls through and counts as keeping
        // the current value.
        if (answer.outcome == PromptOutcome::Back && step != Step::Type) return def.back;
        // Stored before it is checked, so a refused answer is what the repeated prompt offers.
        if (answer.outcome == PromptOutcome::Value && !answer.value.empty()) attribute = answer.value;
        // The display pass skips the check, so a stored value outside the limits is shown without
        // an error box.
        if (!display_) {
            std::string message = refusal(step, attribute);
            if (!message.empty()) {
                dialogError(s_, attribute, message);
                return step;
            }
        }
        // The two spaces wipe the rest of a longer earlier value, as when "10" becomes "5".
        echoAfterPrompt(s_, def.prompt, attribute + "  ");
        // The type just stored picks the branch, so the table's next step for Type is not used.
        if (step == Step::Type) return cell().isAlpha() ? Step::AlphaLength : Step::Left;
        return def.next;
    }

    // F1: the cell as it was; a slot taken for a new cell is free again.
    void cancel() {
        cell() = remembered_;
        // A new cell was never placed, so freeing its slot and closing the window is enough.
        if (!existing_) {
            cell().free();
            closeWindow(s_);
            return;
        }
        display_ = false;
        // The existing cell was unplaced before the dialog opened, so the restored one has to be
        // placed again; this also closes the window.
        place();
    }

    // The fit is checked before the template is touched, so a refusal leaves the lines as they
    // were and the window open for another try.
    bool place() {
        std::string picture = cellPicture(cell());
        if (!cellFits(s_.tpl, start_, static_cast<int>(picture.size()), letter())) {
            dialogError(s_, std::string(PlacementErrorValue), "Cannot overlapp print cells...");
            return false;
        }
        s_.tpl.placeCell(slot_, start_);
        redrawLine(s_, 3);
        closeWindow(s_);
        return true;
    }

    EditorSession& s_;
    int slot_;
    int start_;
    bool existing_;
    bool display_;
    PrintCell remembered_;
};

// The letter must be present in the map; the caller has just read it from there.
int firstColumnOf(const ReportTemplate& tpl, char letter) {
    return static_cast<int>(tpl.cellMap.find(letter)) + 1;
}

int firstAllocatableSlot(const ReportTemplate& tpl) {
    for (int i = 0; i < TemplateCells; ++i)
        if (tpl.cells[static_cast<size_t>(i)].isAllocatable()) return i;
    return -1;
}

}  // namespace

bool cellFits(const ReportTemplate& tpl, int start, int length, char letter) {
    // The start must be at least 1. The upper bound is inclusive to cover the gap after the
    // picture: start 20 with length 5 tests columns 20 to 25.
    for (int c = start; c <= start + length && c <= TemplateLineWidth; ++c) {
        char held = tpl.cellMap[static_cast<size_t>(c - 1)];
        if (held != ' ' && held != letter) return false;
    }
    return true;
}

void editPrintCell(EditorSession& s) {
    if (!s.onFormatLine() || s.cursorCol == FirstEditColumn) {
        refusalTone(s);
        return;
    }
    const int p = s.column();
    const char here = s.cellAt(p);
    if (here != ' ') {
        int slot = cellIndex(here);
        if (slot < 0) {  // a cell map damaged outside the editor: nothing to edit here
            refusalTone(s);
            return;
        }
        // The start is looked up in the cell map, so it has to be read before the cell is
        // unplaced.
        int start = firstColumnOf(s.tpl, here);
        s.tpl.unplaceCell(slot);
        PrintCellDialog(s, slot, start, true).run();
        return;
    }
    // A new cell needs a blank column on either side. Columns outside the template read as spaces,
    // so the line's edge does not block it.
    if (s.cellAt(p - 1) != ' ' || s.cellAt(p + 1) != ' ') {
        refusalTone(s);
        return;
    }
    int slot = firstAllocatableSlot(s.tpl);
    if (slot < 0) {
        dialogError(s, std::string(PlacementErrorValue), "No more print cells are available...");
        return;
    }
    PrintCell& cell = s.tpl.cells[static_cast<size_t>(slot)];
    // Clears what an earlier cell left in the slot. With the type empty too, the first prompt
    // refuses a bare Enter and the operator has to choose one.
    cell = PrintCell{};
    cell.type.clear();
    PrintCellDialog(s, slot, p, false).run();
}

void deletePrintCell(EditorSession& s) {
    if (!s.onFormatLine()) {
        refusalTone(s);
        return;
    }
    const char here = s.cellAt(s.column());
    if (here == ' ') {
        dialogError(s, std::string(PlacementErrorValue), "Cursor must be on print cell to be deleted...");
        return;
    }
    s.ctx.console.tone(50, 2);
    DialogPrompt confirm{25, 1, "Are you sure (Y/N) ?:", 1};
    PromptAnswer answer = askPrompt(s, confirm, "", false);
    s.ctx.normalColours();
    s.ctx.console.locate(25, 1);
    // The question takes 21 columns and the answer one, so 22 spaces clear both.
    s.ctx.console.print(std::string(22, ' '));
    // Anything but a plain "Y" keeps the cell, including F1, Back and an empty answer.
    if (answer.outcome != PromptOutcome::Value || answer.value != "Y") return;
    // Every column holding the letter is blanked on both lines, the slot is free again.
    for (std::size_t i = 0; i < s.tpl.cellMap.size(); ++i)
        if (s.tpl.cellMap[i] == here) {
            // The same index is used on both lines, so the format line must be at least as long as
            // the cell map.
            s.tpl.cellMap[i] = ' ';
            s.tpl.formatLine()[i] = ' ';
        }
    // A letter that belongs to no slot is still wiped from the lines, but there is nothing to
    // free.
    if (int slot = cellIndex(here); slot >= 0) s.tpl.cells[static_cast<size_t>(slot)].free();
    redrawLine(s, 3);
}

}  // namespace kv
