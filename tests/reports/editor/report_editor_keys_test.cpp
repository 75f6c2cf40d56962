/*
 * Types keys on the editor's main screen and checks the cursor, the view, the tones and the saved
 * lines. A line has 132 columns: the label fills the first seven, editing covers 8 to 131, and 132
 * is kept apart. A print cell is held twice, as a picture on the format line and as letters in the
 * cell map, and both must move together. The view is narrower than a line, so a screen column is
 * the template column less the view's origin plus one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/editor/editor_run.h"
#include "reports/editor/editor_screen.h"

namespace kv {
namespace {

using testing::EditorRun;
using testing::repeated;
using testing::Tone;

// Counts exact matches of both tone values, for tests where one tone too many is as wrong as a
// missing one.
int countTones(const EditorRun& h, Tone tone) {
    const auto& tones = h.console.tones();
    return static_cast<int>(std::count(tones.begin(), tones.end(), tone));
}

// A template with print cell A, "###.##", on columns 10 to 15 of the format line.
ReportTemplate templateWithOneCell() {
    ReportTemplate t = newTemplate('1', "");
    t.cells[0] = PrintCell{"N", "3", "2", "N", "Y", "D12"};
    t.placeCell(0, 10);
    return t;
}

TEST(ReportEditorKeys, TheViewSoundsItsShortToneAtBothEnds) {
    const struct {
        const char* keys;
        int tones;  // the start-up redraw at origin 1 is the first
    } cases[] = {
        {"", 1},
        {"<Home>", 2},
        {"<Enter>", 2},
        {"<End>", 2},
        {"<End><Left><Right>", 2},  // no redraw: the cursor stays inside the view
        {"ABC", 1},
    };
    // One tone belongs to the start-up draw, so a count of 2 means that the keys added one.
    for (const auto& c : cases) {
        EditorRun h;
        h.runNew(c.keys);
        EXPECT_EQ(countTones(h, {100, 1}), c.tones) << c.keys;
    }
}

TEST(ReportEditorKeys, EndReachesColumn131WhereTypingStays) {
    EditorRun h;
    // X lands on column 131 and the cursor stays there, so Y replaces it. Screen column 80 then
    // shows template column 131, which puts the view's origin at 52.
    h.runNew("<End>XY");
    EXPECT_EQ(h.console.cursorCol(), 80);
    EXPECT_EQ(h.console.row(5)[79], 'Y');
    EXPECT_EQ(h.console.row(3).substr(76, 4), " 130");

    EditorRun saved;
    EXPECT_EQ(saved.runNew("<End>XY<F1><Enter>"), "kv0810");
    ReportTemplate t = saved.saved();
    EXPECT_EQ(EditorRun::columns(t.lines[0], 129, 4), "  Y ");
    EXPECT_EQ(EditorRun::columns(t.lines[0], 1, 7), "Header\x10");
    // A line is written in full after its "D", trailing blanks included, and ends with CR LF.
    EXPECT_NE(saved.dir.read("NEW.RPT").find("D" + t.lines[0] + "\r\n"), std::string::npos);
}

TEST(ReportEditorKeys, TheViewJumpsNineColumnsOnPastTheRightEdge) {
    // From column 8, 73 steps reach 81, one past the 80-column view. An origin of 2 would be
    // enough to show it, but the view goes on to 11, so the ruler on screen starts at its index
    // 10. Moving and typing must scroll alike.
    for (const std::string& keys : {repeated("<Right>", 73), repeated("A", 73)}) {
        EditorRun h;
        h.runNew(keys);
        EXPECT_EQ(h.console.cursorCol(), 71) << keys.substr(0, 7);  // template column 81 at origin 11
        EXPECT_EQ(h.console.row(3).substr(0, 12), numberRuler().substr(10, 12));
    }
    // Tab steps ten columns, 8 to 18 to 28; <ShiftTab> steps back and is held at 8.
    EditorRun tab;
    tab.runNew("<Tab><Tab>");
    EXPECT_EQ(tab.console.cursorCol(), 28);
    EditorRun back;
    back.runNew("<Tab><ShiftTab><ShiftTab>");
    EXPECT_EQ(back.console.cursorCol(), 8);
}

TEST(ReportEditorKeys, InsertModeRefusesTypingWhenColumn131IsTaken) {
    EditorRun h;
    // Inserting at column 8 would push the X off column 131, so the A is refused and the line
    // stays as it was.
    EXPECT_EQ(h.runNew("<End>X<Home><Ins>A<idle 50><F1><Enter>"), "kv0810");
    EXPECT_EQ(countTones(h, {150, 3}), 1);
    EXPECT_EQ(countTones(h, {0, 6}), 1);
    ReportTemplate t = h.saved();
    EXPECT_EQ(EditorRun::columns(t.lines[0], 8, 1), " ");
    EXPECT_EQ(EditorRun::columns(t.lines[0], 131, 1), "X");
}

TEST(ReportEditorKeys, InsertModeShowsItsStatusAndCursor) {
    EditorRun h;
    h.runNew("<Ins>");
    EXPECT_EQ(h.console.row(1).substr(66, 13), "Insert is on ");
    EXPECT_EQ(h.console.attrAt(1, 67), attributeOf(1 + 16, 7));
    EXPECT_EQ(h.console.cursorShape(), CursorShape::Insert);
    EditorRun off;
    off.runNew("<Ins><Ins>");
    EXPECT_EQ(off.console.row(1).substr(66, 13), "Insert is off");
    EXPECT_EQ(off.console.cursorShape(), CursorShape::Overwrite);
}

TEST(ReportEditorKeys, InsertingLeftOfAPrintCellMovesItsPictureAndLetters) {
    EditorRun h;
    h.writeTemplate("CELLS", templateWithOneCell());
    // Z goes in at column 8 and moves the cell from 10 to 11. If the letters in the map stayed
    // behind, they would no longer match the columns of the picture.
    EXPECT_EQ(h.runOpen("<Down><Down><Ins>Z<F1><Enter>"), "kv0810");
    ReportTemplate t = h.saved("CELLS");
    EXPECT_EQ(EditorRun::columns(t.formatLine(), 8, 10), "Z  ###.## ");
    EXPECT_EQ(EditorRun::columns(t.cellMap, 8, 10), "   AAAAAA ");
}

TEST(ReportEditorKeys, PrintCellsAreNeverTypedOverOrDeletedInto) {
    const ReportTemplate fixture = templateWithOneCell();
    const struct {
        std::string keys;
        int shift;  // columns the cell moves
    } cases[] = {
        {"<Right><Right><Right><Right>QQ", 0},  // typing on the cell
        {"<Right><Del>", 0},                    // Del just left of the cell
        {repeated("<Right>", 8) + "<Bs>", 0},   // Backspace just right of the cell
        {"<Right><Right><Right><Bs>", 0},       // Backspace on the cell
        {"<Del>", -1},                          // Del two columns left: the cell moves
        {repeated("<Right>", 9) + "<Bs>", 0},   // Backspace two columns right: nothing to its left moves
    };
    // Each script starts at column 8 of the format line, with the cell on 10 to 15. Del at 8 pulls
    // it to 9 to 14, but Del at 9 is refused, as the cell would lose the blank on its left. <Bs>
    // from 16 or from 11 would delete inside the cell and is refused; from 17 it deletes the blank
    // at 16.
    for (const auto& c : cases) {
        EditorRun h;
        h.writeTemplate("CELLS", fixture);
        EXPECT_EQ(h.runOpen("<Down><Down>" + c.keys + "<F1><Enter>"), "kv0810") << c.keys;
        ReportTemplate t = h.saved("CELLS");
        EXPECT_EQ(EditorRun::columns(t.cellMap, 10 + c.shift, 6), "AAAAAA") << c.keys;
        EXPECT_EQ(EditorRun::columns(t.formatLine(), 10 + c.shift, 6), "###.##") << c.keys;
        EXPECT_EQ(t.formatLine().find('Q'), std::string::npos) << c.keys;
    }
}

TEST(ReportEditorKeys, EscBlanksAHeaderLineButNotTheFormatLine) {
    EditorRun header;
    // The cursor keeps its column on <Down>, so WORLD starts at 13, after the five letters of
    // HELLO. Only the line under the cursor is blanked.
    header.runNew("HELLO<Down>WORLD<Up><Esc><F1><Enter>");
    ReportTemplate t = header.saved();
    EXPECT_EQ(t.lines[0], blankTemplateLine(0));
    EXPECT_EQ(EditorRun::columns(t.lines[1], 13, 5), "WORLD");

    EditorRun format;
    format.runNew("<Down><Down>HELLO<Esc>");
    EXPECT_EQ(format.console.row(7).substr(7, 5), "HELLO");
    EXPECT_EQ(format.console.cursorCol(), 13);
}

TEST(ReportEditorKeys, Column132KeepsWhatTheFileHolds) {
    EditorRun h;
    ReportTemplate t = templateWithOneCell();
    t.lines[0][131] = 'X';
    t.lines[2][131] = 'Z';
    h.writeTemplate("EDGE", t);
    EXPECT_EQ(h.runOpen("<Ins>AB<Del><End>C<Esc><Down><Down><Ins>Q<Del><Del><End>R<F1><Enter>"), "kv0810");
    ReportTemplate saved = h.saved("EDGE");
    // The fixture's header is blank but for its label and the X in column 132, so equality means
    // that the typed text is gone and the X is still there.
    EXPECT_EQ(saved.lines[0], t.lines[0]);  // blanked by Esc, column 132 and all
    // R is typed at column 131, the last that takes text, and Z stays beside it in 132.
    EXPECT_EQ(EditorRun::columns(saved.lines[2], 130, 3), " RZ");
}

// Backspace moves left, held at the first text column, and deletes there: at column 8 it
// takes the character under the cursor, as Del does, and never the label.
TEST(ReportEditorKeys, BackspaceAtTheFirstTextColumnDeletesThere) {
    EditorRun h;
    h.runNew("HELLO<Home><Bs>");
    EXPECT_EQ(h.console.row(5).substr(0, 12), "Header\x10" "ELLO ");
    EXPECT_EQ(h.console.cursorCol(), 8);
}

TEST(ReportEditorKeys, LinesStopAtTheFirstAndLastAndEditingKeepsTheLabels) {
    EditorRun h;
    // <Up> on the first line and the extra <Down> on the format line do nothing. B lands on column
    // 9, since typing A moved the cursor there. On the second header line A and B go to columns 10
    // and 11, and the three <Bs> remove both and end at 9 with the label whole.
    h.runNew("<Up>A<Down><Down><Down><Down>B<Up>AB<Bs><Bs><Bs><Del>");
    EXPECT_EQ(h.console.row(5).substr(0, 9), "Header\x10" "A ");
    EXPECT_EQ(h.console.row(6).substr(0, 9), "Header\x10  ");
    EXPECT_EQ(h.console.row(7).substr(0, 10), "Format\x10 B ");
    EditorRun enter;
    // <Enter> goes to the first text column of the next line, not to the column the cursor was on.
    enter.runNew("<Right><Right><Enter>C");
    EXPECT_EQ(enter.console.row(6).substr(0, 9), "Header\x10" "C ");
}

}  // namespace
}  // namespace kv
