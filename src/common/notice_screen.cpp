/*
 * Paints the lines and a prompt, then drops keys until Enter.
 */
#include "common/notice_screen.h"

namespace kv {

void showNotice(Context& ctx, const std::vector<std::string>& lines) {
    Console& con = ctx.console;
    ctx.normalColours();
    con.cls();
    int row = 1;
    for (const std::string& line : lines) {
        con.locate(row++, 1);
        con.print(line.substr(0, 80));
    }
    // `row` is already one past the last line: two lines put the prompt in row 4.
    con.locate(row + 1, 1);
    con.print("PRESS <ENTER> TO CONTINUE...");
    con.refresh();
    while (con.waitKey() != keys::Enter) {
    }
    con.cls();
}

}  // namespace kv
