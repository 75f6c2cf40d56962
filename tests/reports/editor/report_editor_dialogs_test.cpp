/*
 * Drives the editor's dialogs with typed keys: print cells added, edited and deleted on the format
 * line, the storage cells window and the report control fields. Tests that need existing cells
 * build a template, write it to the temporary folder and open it, so the saved file can be
 * compared with it byte for byte. Scripts that save end with <F1><Enter> and return "kv0810".
 * Scripts that stop inside a dialog leave its window or message on the console, where the test
 * reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/editor/editor_run.h"
#include "store/field_description.h"

namespace kv {
namespace {

using testing::EditorRun;
using testing::repeated;
using testing::ToFormatColumn10;
using testing::Tone;

// Searches the tones of the whole run, so it tells that a tone was played but not when or how
// often.
bool sounded(const EditorRun& h, Tone tone) {
    const auto& tones = h.console.tones();
    return std::find(tones.begin(), tones.end(), tone) != tones.end();
}

// Cells take slots in list order, so the first is A and the second B; columns count from 1.
// placeCell gets just a slot and a column, so the cell must be in its slot before the call.
ReportTemplate withCells(std::initializer_list<std::pair<PrintCell, int>> cells) {
    ReportTemplate t = newTemplate('1', "");
    int slot = 0;
    for (const auto& [cell, column] : cells) {
        t.cells[static_cast<size_t>(slot)] = cell;
        t.placeCell(slot++, column);
    }
    return t;
}

// The values are type, digits, decimals, commas, totals and formula; the picture is "###", three
// columns wide.
const PrintCell ThreeDigits{"N", "3", "0", "N", "N", "D12"};

TEST(PrintCellDialog, ANumericCellIsAskedForAndPlacedAtTheCursor) {
    EditorRun h;
    // D52YY answers five prompts: type D, 5 digits, 2 decimals, commas and totals. Those
    // one-character answers need no Enter, but the formula does. The picture is ten columns wide
    // and fills 10 to 19, so reading 9 to 20 also proves the blank on each side.
    EXPECT_EQ(h.runNew(ToFormatColumn10 + "<F5>D52YY(D12*D13)<Enter><F1><Enter>"), "kv0810");
    ReportTemplate t = h.saved();
    EXPECT_EQ(EditorRun::columns(t.formatLine(), 9, 12), " $##,###.## ");
    EXPECT_EQ(EditorRun::columns(t.cellMap, 9, 12), " AAAAAAAAAA ");
    const PrintCell& a = t.cells[0];
    EXPECT_EQ(a.type, "D");
    EXPECT_EQ(a.size + "/" + a.data + "/" + a.commas + a.totals, "5 /2  /YY");
    EXPECT_EQ(a.formula.substr(0, 10), "(D12*D13) ");
}

TEST(PrintCellDialog, AnAlphaCellOfLengthOneIsOneColumnWithBlankNeighbours) {
    EditorRun h;
    // The length prompt takes two characters, so a lone "1" needs Enter, while "D01" fills its
    // prompt. <Right> then moves to column 11, which is free but touches the cell on column 10, so
    // the second F5 is refused and slot B stays unused.
    EXPECT_EQ(h.runNew(ToFormatColumn10 + "<F5>A1<Enter>D01<Right><F5><F1><Enter>"), "kv0810");
    ReportTemplate t = h.saved();
    EXPECT_EQ(EditorRun::columns(t.formatLine(), 9, 3), " ! ");
    EXPECT_EQ(EditorRun::columns(t.cellMap, 9, 3), " A ");
    EXPECT_EQ(t.cells[0].data, "D01");
    EXPECT_FALSE(t.cells[1].inUse());
    EXPECT_TRUE(sounded(h, {100, 2}));  // F5 beside the cell
}

TEST(PrintCellDialog, OnlyAFreeColumnOfTheFormatLineTakesANewCell) {
    // In turn: a header line, column 8 of the format line, and column 11, which is blank but
    // touches the cell at 12.
    const char* refused[] = {"<F5>", "<Down><Down><F5>", "<Down><Down><Right><Right><Right><F5>"};
    for (const char* keys : refused) {
        EditorRun h;
        h.writeTemplate("CELLS", withCells({{ThreeDigits, 12}}));
        h.runOpen(keys);
        EXPECT_TRUE(sounded(h, {100, 2})) << keys;
        EXPECT_FALSE(h.console.shows("Print Cell Edit")) << keys;
    }
}

TEST(PrintCellDialog, TwentySixCellsLeaveNoSlotForAnother) {
    EditorRun h;
    ReportTemplate t = newTemplate('1', "");
    // The cells are in use without being placed, so column 10 is free and the refusal can come
    // from the lack of a slot alone.
    for (auto& cell : t.cells) cell = ThreeDigits;
    h.writeTemplate("FULL", t);
    h.runOpen(ToFormatColumn10 + "<F5>");
    EXPECT_TRUE(h.console.shows("No more print cells are available..."));
    EXPECT_TRUE(h.console.shows("Data entry error [ error ]"));
    EXPECT_FALSE(h.console.shows("Print Cell Edit"));
}

TEST(PrintCellDialog, AnEditedCellIsPlacedAgainUnlessItWouldTouchAnother) {
    // A stands on columns 10 to 12 and B on 16 to 18. Five digits take A to column 14 and leave 15
    // blank; six would take it to 15, right against B. Each later <Enter> keeps the value already
    // in its prompt.
    const ReportTemplate fixture = withCells({{ThreeDigits, 10}, {ThreeDigits, 16}});
    // Editing cell A: type kept, then the digits left of the point.
    EditorRun fits;
    fits.writeTemplate("CELLS", fixture);
    EXPECT_EQ(fits.runOpen(ToFormatColumn10 + "<F5><Enter>5<Enter><Enter><Enter><Enter><F1><Enter>"), "kv0810");
    ReportTemplate t = fits.saved("CELLS");
    EXPECT_EQ(EditorRun::columns(t.cellMap, 10, 10), "AAAAA BBB ");
    EXPECT_EQ(EditorRun::columns(t.formatLine(), 10, 10), "##### ### ");

    EditorRun touches;
    touches.writeTemplate("CELLS", fixture);
    touches.runOpen(ToFormatColumn10 + "<F5><Enter>6<Enter><Enter><Enter><Enter>");
    EXPECT_TRUE(touches.console.shows("Cannot overlapp print cells..."));
    EXPECT_EQ(touches.runOpen("<Esc><F1>"), "<script exhausted>");
}

TEST(PrintCellDialog, TheDisplayPassShowsTheCellBeforeEditing) {
    EditorRun h;
    h.writeTemplate("CELLS", withCells({{PrintCell{"N", "3", "2", "Y", "Y", "D12+D13"}, 10}}));
    // No key follows F5, so the console holds what the dialog drew before any prompt was answered.
    h.runOpen(ToFormatColumn10 + "<F5>");
    EXPECT_EQ(h.console.row(9).substr(25, 19), "Print Cell Edit [A]");
    EXPECT_EQ(h.console.row(13).substr(10, 42), "#'s right of decimal (0-3)           : 2  ");
    EXPECT_EQ(h.console.trimmedRow(16).substr(10, 19), "Formula ==> D12+D13");
}

TEST(PrintCellDialog, F1PutsAnEditedCellBackAsItWas) {
    EditorRun h;
    ReportTemplate fixture = withCells({{PrintCell{"N", "3", "2", "Y", "Y", "D12+D13"}, 10}});
    h.writeTemplate("CELLS", fixture);
    // A12 turns the numeric cell into an alpha one before the first F1 leaves the dialog; the
    // second F1 and Enter save. Comparing whole files covers attributes, picture and cell map
    // together.
    EXPECT_EQ(h.runOpen(ToFormatColumn10 + "<F5>A12<F1><F1><Enter>"), "kv0810");
    EXPECT_EQ(h.dir.read("CELLS.RPT"), encodeTemplate(fixture));
}

TEST(PrintCellDialog, F1OnANewCellLeavesItsSlotFree) {
    EditorRun h;
    // The type and digits are already typed when F1 leaves the dialog. If they stayed in the slot,
    // a cell that is nowhere on the line would use up one of the 26.
    EXPECT_EQ(h.runNew(ToFormatColumn10 + "<F5>N3<F1><F1><Enter>"), "kv0810");
    ReportTemplate t = h.saved();
    EXPECT_FALSE(t.cells[0].inUse());
    EXPECT_EQ(t.cellMap, std::string(132, ' '));
}

TEST(PrintCellDialog, BackMovesAndChecks) {
    // Backspace at the data number goes back to the length.
    EditorRun back;
    // "05" fills both places of the length prompt and so moves on without Enter. The size is saved
    // as typed, leading zero included, and still gives the five-column picture.
    EXPECT_EQ(back.runNew(ToFormatColumn10 + "<F5>A3<Enter><Bs>05D02<F1><Enter>"), "kv0810");
    ReportTemplate t = back.saved();
    EXPECT_EQ(t.cells[0].size, "05");
    EXPECT_EQ(EditorRun::columns(t.formatLine(), 10, 6), "\\---\\ ");

    // Each script stops at the refused answer: 9 digits where 8 is the most, 4 decimals where 3
    // is, no alpha length, an unknown type, and a commas answer other than Y or N.
    const struct {
        const char* keys;
        const char* message;
    } refusals[] = {
        {"<F5>N9", "Length out of range"},
        {"<F5>N34", "Length out of range"},
        {"<F5>A<Enter>", "Length out of range"},
        {"<F5>X", "Invalid response..."},
        {"<F5>N32X", "Respond 'Y' for yes or 'N' for no..."},
    };
    for (const auto& r : refusals) {
        EditorRun h;
        h.runNew(ToFormatColumn10 + r.keys);
        EXPECT_TRUE(h.console.shows(r.message)) << r.keys;
    }
}

TEST(DeletePrintCell, AsksThenBlanksTheCellAndFreesItsSlot) {
    const ReportTemplate fixture = withCells({{ThreeDigits, 10}});
    EditorRun yes;
    yes.writeTemplate("CELLS", fixture);
    // Three steps right of column 8 is column 11, the middle of the cell on 10 to 12: F6 works
    // from inside a cell, not just from its first column.
    EXPECT_EQ(yes.runOpen("<Down><Down><Right><Right><Right><F6>Y<F1><Enter>"), "kv0810");
    ReportTemplate t = yes.saved("CELLS");
    EXPECT_EQ(t.cellMap, std::string(132, ' '));
    EXPECT_EQ(t.formatLine(), blankTemplateLine(2));
    EXPECT_FALSE(t.cells[0].inUse());
    EXPECT_TRUE(sounded(yes, {50, 2}));

    EditorRun no;
    no.writeTemplate("CELLS", fixture);
    EXPECT_EQ(no.runOpen("<Down><Down><Right><Right><Right><F6>N<F1><Enter>"), "kv0810");
    EXPECT_EQ(no.dir.read("CELLS.RPT"), encodeTemplate(fixture));

    EditorRun blank;
    blank.writeTemplate("CELLS", fixture);
    // Column 8 of the format line is outside the cell, so F6 gives a message instead of asking.
    blank.runOpen("<Down><Down><F6>");
    EXPECT_TRUE(blank.console.shows("Cursor must be on print cell to be deleted..."));
}

// Joins 50-byte records in order, so the first description belongs to D01 and the second to D02.
std::string descriptionFile(std::initializer_list<const char*> descriptions) {
    std::string bytes;
    for (const char* d : descriptions) bytes += fitted(d, 50);
    return bytes;
}

TEST(StorageCellsWindow, PastesAPickedDataNumberAtColumn43AndTypesQuestionMarksBeyond) {
    EditorRun h;
    h.dir.write("kvdfinv", descriptionFile({"Item description", "Unit cost"}));
    h.writeTemplate("STORE", newTemplate('1', ""));
    // The text after "A=" starts at column 3, so 40 steps right reach column 43, where "?" opens
    // the list. Enter pastes D01 there and leaves the cursor on column 46; two steps left is 44,
    // where "?" is plain text and replaces the 0, giving "D?1".
    EXPECT_EQ(h.runOpen("<F7>" + repeated("<Right>", 40) + "?<Enter><Left><Left>?<F1><F1><Enter>"), "kv0810");
    ReportTemplate t = h.saved("STORE");
    EXPECT_EQ(t.storage[0].substr(42, 4), "D?1 ");
    EXPECT_TRUE(sounded(h, {100, 3}));
}

TEST(StorageCellsWindow, ScrollsOverTheTwentySixCells) {
    EditorRun h;
    h.writeTemplate("STORE", newTemplate('1', ""));
    // Twelve cells show at a time, on rows 10 to 21. <End> goes to L and <Down> scrolls to M; the
    // two <PgDn> stop with O to Z in view, as Z is the last cell.
    h.runOpen("<F7><End><Down>x<PgDn><PgDn>");
    EXPECT_EQ(h.console.row(9).substr(44, 17), "Storage Cell Edit");
    EXPECT_EQ(h.console.row(10).substr(29, 2), "O=");
    EXPECT_EQ(h.console.row(21).substr(29, 2), "Z=");
    EXPECT_EQ(h.console.attrAt(10, 30), attributeOf(1, 7));

    EditorRun typed;
    typed.writeTemplate("STORE", newTemplate('1', ""));
    // <Enter> goes from B to the start of C. Two <Up> then reach A, which scrolls back into view,
    // and <Bs> returns from column 4 to 3, so "d" lands right after "A=". Letters are stored in
    // upper case.
    EXPECT_EQ(typed.runOpen("<F7><End><Down>x<Ins><Home>ab<Del><Enter>C<Up><Up><Bs>d<F1><F1><Enter>"), "kv0810");
    ReportTemplate t = typed.saved("STORE");
    // Home goes to the first visible row, which after the scroll is cell B.
    EXPECT_EQ(t.storage[0].substr(0, 4), "A=D ");
    EXPECT_EQ(t.storage[1].substr(0, 5), "B=AB ");
    EXPECT_EQ(t.storage[2].substr(0, 4), "C=C ");
    EXPECT_EQ(t.storage[12].substr(0, 4), "M=X ");
}

// This is why the other storage tests write a template file first and open it instead of using
// runNew.
TEST(StorageCellsWindow, ATemplateMadeInThisRunOpensNoWindow) {
    EditorRun h;
    h.runNew("<F7>");
    EXPECT_FALSE(h.console.shows("Storage Cell Edit"));
    EXPECT_FALSE(sounded(h, {100, 3}));
}

TEST(ReportControlDialog, ShowsTheFieldsThenEditsThemPromptByPrompt) {
    EditorRun h;
    h.ctx.state.DataPath = h.dir.path();
    // X and Q are answers their prompts don't keep, and <Esc> clears them. After C the two <Bs> go
    // back over the format to the title, where <Esc> empties the field before "Weekly" is typed.
    // The 22-character path is saved as 10 characters in one field and 12 in the next. The group
    // descriptor is passed with Enter and stays NONE.
    EXPECT_EQ(h.runNew("<F8><Enter>X<Esc>C<Bs><Bs><Esc>Weekly<Enter><Enter>C:/OUT/REPORTS/KV/1234<Enter><Enter>"
                       "Q<Esc><Enter><Esc>D01<Enter><Enter><Enter><F1><Enter>"),
              "kv0810");
    ReportTemplate t = h.saved();
    EXPECT_EQ(t.control.title, fitted("WEEKLY", 30));
    EXPECT_EQ(t.control.format, "C");
    EXPECT_EQ(t.control.outputPath1, "C:/OUT/REP");
    EXPECT_EQ(t.control.outputPath2, "ORTS/KV/1234");
    EXPECT_EQ(t.control.printTotals, "N");
    EXPECT_EQ(t.control.primarySortKey, "D01 ");
    EXPECT_EQ(t.control.groupDescriptor, fitted("NONE", 15));
}

// The console is read after a script ends, so the open dialog and the closed one each need a run
// of their own.
TEST(ReportControlDialog, OpensOnTheCurrentValuesAndF1ClosesIt) {
    EditorRun h;
    h.runNew("<F8>");
    EXPECT_EQ(h.console.row(3).substr(27, 26), "Report Control Information");
    EXPECT_EQ(h.console.row(4).substr(9, 37), "Report title................ untitled");
    EXPECT_EQ(h.console.row(9).substr(9, 31), "Print totals Y/N?........... N ");
    EditorRun closed;
    closed.runNew("<F8>Weekly<F1>");
    EXPECT_FALSE(closed.console.shows("Report Control Information"));
}

}  // namespace
}  // namespace kv
