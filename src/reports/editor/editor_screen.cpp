/*
 * Draws the editor's fixed frame and repaints the parts that change while editing. The rulers and
 * template lines are held at full width and cut to the 80 columns that start at the session's
 * origin, so moving the view means changing the origin and calling redrawView. Template lines,
 * rulers and the insert status are put at fixed positions with an explicit attribute, while the
 * frame texts and the status line are printed at the cursor after the normal colours are set.
 */
#include "reports/editor/editor_screen.h"

#include <array>

#include "common/centred_text.h"
#include "common/window_stack.h"
#include "platform/cp437.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = "Report writer editor           ";
constexpr int InsertStatusColumn = 67;
constexpr int FirstTemplateRow = 5;

// The key help, as the window shows it (each line after two spaces).
const std::array<std::string, 12>& keyHelpLines() {
    // Converted once, on first use. The arrows and box characters take several bytes in UTF-8 but
    // one each in code page 437, which keeps the columns aligned.
    static const std::array<std::string, 12> lines = {
        cp437::fromUtf8("↑...........cursor up           F1...........Exit\\Save"),
        cp437::fromUtf8("↓...........cursor down         F5...........Edit print cell"),
        cp437::fromUtf8("→...........cursor right        F6...........Delete print cell"),
        cp437::fromUtf8("←...........cursor left         F7...........Storage cells"),
        cp437::fromUtf8("◄─..........delete backspace    F8...........Report control"),
        cp437::fromUtf8("Del.........delete              Ctrl P.......Print/List program"),
        cp437::fromUtf8("Ins.........insert on/off       Esc..........Delete header line"),
        cp437::fromUtf8("→│..........tab forward"),
        cp437::fromUtf8("│←..........tab backward"),
        cp437::fromUtf8("◄┘..........return"),
        cp437::fromUtf8("Home........front of line"),
        cp437::fromUtf8("End.........end of line"),
    };
    return lines;
}

// 0xCD is the double horizontal line in code page 437.
std::string doubleLine() { return std::string(ViewColumns, '\xCD'); }

// The 80 columns of a 132-column text seen from the view origin.
std::string viewOf(const std::string& text, int origin) {
    // The origin counts from 1, so 52 shows columns 52 to 131. The size test keeps substr from
    // throwing on a text that ends before the origin; the resize then fills the view with spaces,
    // which also wipes what stood there before.
    std::string view = text.size() > static_cast<size_t>(origin - 1) ? text.substr(static_cast<size_t>(origin - 1), ViewColumns) : "";
    view.resize(ViewColumns, ' ');
    return view;
}

std::uint8_t colourAttribute(double fg, double bg) { return attributeOf(int(fg), int(bg)); }

}  // namespace

std::string numberRuler() {
    std::string ruler(TemplateLineWidth, ' ');
    for (int k = 1; k <= 13; ++k) {
        std::string digits = std::to_string(10 * k);
        digits.insert(0, 3 - digits.size(), '0');
        // The middle digit lands on column 10k: "010" covers columns 9 to 11, and "130" covers 129
        // to 131, still inside the 132.
        ruler.replace(static_cast<size_t>(10 * k - 2), 3, digits);
    }
    return ruler;
}

std::string tickRuler(bool plain) {
    std::string ruler;
    // Each round adds ten one-byte characters, so 13 rounds and the closing ".." make 132.
    for (int i = 0; i < 13; ++i) ruler += plain ? "....*....|" : cp437::fromUtf8("....■....│");
    return ruler + "..";
}

void drawEditorFrame(EditorSession& s) {
    Context& ctx = s.ctx;
    Console& con = ctx.console;
    ctx.normalColours();
    con.locate(1, 1);
    con.print(TitleText);
    con.locate(2, 1);
    con.print(doubleLine());
    drawRulers(s);
    // The template lines are blank until the template is chosen.
    for (int row = 5; row <= 7; ++row)
        con.putText(row, 1, std::string(ViewColumns, ' '), colourAttribute(ctx.state.HighlightFg, ctx.state.HighlightBg));
    con.locate(8, 1);
    con.print(doubleLine());

    WindowArgs help;
    help.operation = 1;
    help.rect = {10, 8, 21, 72};
    WINDOW(ctx, help, WindowGeneration::Full);
    // The same arguments serve twice: operation 1 opened the window, operation 3 writes the lines
    // into it. The text lines count from 1, hence i + 1.
    help.operation = 3;
    for (size_t i = 0; i < keyHelpLines().size(); ++i) help.lines[i + 1] = "  " + keyHelpLines()[i];
    WINDOW(ctx, help, WindowGeneration::Full);

    ctx.normalColours();
    con.locate(24, 1);
    con.print(std::string(79, ' '));
}

void redrawLine(EditorSession& s, int line) {
    const SharedState& st = s.ctx.state;
    s.ctx.console.putText(FirstTemplateRow + line - 1, 1, viewOf(s.tpl.lines[static_cast<size_t>(line - 1)], s.origin),
                          colourAttribute(st.HighlightFg, st.HighlightBg));
}

void drawRulers(EditorSession& s) {
    const SharedState& st = s.ctx.state;
    // Adding 8 to a foreground colour from 0 to 7 selects its bright form, so 7 becomes 15.
    std::uint8_t bright = colourAttribute(st.NormalFg + 8, st.NormalBg);
    static const std::string numbers = numberRuler();
    static const std::string ticks = tickRuler(false);
    s.ctx.console.putText(3, 1, viewOf(numbers, s.origin), bright);
    s.ctx.console.putText(4, 1, viewOf(ticks, s.origin), bright);
}

void redrawView(EditorSession& s) {
    drawRulers(s);
    for (int line = 1; line <= 3; ++line) redrawLine(s, line);
    // Both ends sound the tone, also when the view is merely redrawn there.
    if (s.origin == 1 || s.origin == LastViewOrigin) s.ctx.console.tone(100, 1);
}

void restoreCursorShape(EditorSession& s) {
    s.ctx.console.setCursorShape(s.insert ? CursorShape::Insert : CursorShape::Overwrite);
}

void showInsertStatus(EditorSession& s) {
    const SharedState& st = s.ctx.state;
    Console& con = s.ctx.console;
    con.showCursor(false);
    if (s.insert) {
        // Adding 16 to the foreground makes the text blink. Both status texts are 13 characters
        // long, so either one fully covers the other.
        con.putText(1, InsertStatusColumn, "Insert is on ", colourAttribute(st.HighlightFg + 16, st.HighlightBg));
    } else {
        con.putText(1, InsertStatusColumn, "Insert is off", colourAttribute(st.HighlightFg, st.HighlightBg));
    }
    restoreCursorShape(s);
}

void writeStatusLine(EditorSession& s) {
    s.ctx.normalColours();
    s.ctx.console.locate(24, 1);
    s.ctx.console.print(centredText("Editing report template [" + s.name + "] for use with " +
                                    dataFileName(s.tpl.dataFileCode) + " file data."));
}

}  // namespace kv
