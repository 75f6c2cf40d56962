// A hand check of the terminal console: all 256 characters in a 16 x 16 block in a few
// colours, a framed box, and the name of every key pressed on row 24. F10 ends it.
#include <string>

#include "platform/terminal_console.h"

namespace {

void drawScreen(kv::Console& con) {
    con.setColour(15, 1);
    con.cls();
    con.putText(1, 1, std::string(80, ' '), kv::attributeOf(14, 4));
    con.putText(1, 27, "Terminal check: F10 ends", kv::attributeOf(14, 4));
    for (int code = 0; code < 256; ++code) {
        int row = 3 + code / 16;
        int col = 3 + 2 * (code % 16);
        con.putText(row, col, std::string(1, static_cast<char>(code)), kv::attributeOf(15, 1));
    }
    // Colour samples: every foreground on black, every background, and blinking text.
    for (int fg = 0; fg < 16; ++fg)
        con.putText(3 + fg, 40, "Colour " + std::to_string(fg) + (fg < 10 ? " " : ""),
                    kv::attributeOf(fg, 0));
    for (int bg = 0; bg < 8; ++bg)
        con.putText(3 + bg, 52, " Back " + std::to_string(bg) + " ", kv::attributeOf(bg == 7 ? 0 : 15, bg));
    con.putText(12, 52, " Blinking ", kv::attributeOf(31, 4));
    con.putText(14, 52, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", kv::attributeOf(14, 1));
    con.putText(15, 52, "\xBA  Box   \xBA", kv::attributeOf(14, 1));
    con.putText(16, 52, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", kv::attributeOf(14, 1));
    con.putText(22, 1, "Insert toggles the cursor shape (Ins); Esc hides/shows the cursor.",
                kv::attributeOf(7, 1));
    con.putText(24, 1, "Key: ", kv::attributeOf(15, 1));
}

}  // namespace

int main() {
    kv::TerminalConsole con;
    drawScreen(con);
    con.locate(24, 7);
    while (true) {
        con.setCursorShape(con.insertMode() ? kv::CursorShape::Insert : kv::CursorShape::Overwrite);
        kv::Key key = con.waitKey();
        if (key == kv::keys::F(10)) break;
        if (key == kv::keys::Esc) con.showCursor(!con.cursorVisible());
        std::string text = key.name();
        con.putText(24, 7, std::string(30, ' '), kv::attributeOf(15, 1));
        con.putText(24, 7, text, kv::attributeOf(15, 1));
        con.putText(25, 1, std::string(30, ' '), kv::attributeOf(15, 1));
        con.putText(25, 1, con.insertMode() ? "Insert mode" : "Overwrite mode", kv::attributeOf(15, 1));
        con.locate(24, 7 + static_cast<int>(text.size()));
    }
    return 0;
}
