/*
 * Draws a modal error box over the screen, sounds the tones and holds the program until Esc, then
 * closes the box. The message is both input and output.
 */
#include "common/errbeep.h"

#include "common/rounding.h"

namespace kv {

void ERRBEEP(Context& ctx, std::string& message, const std::string& value) {
    if (message.empty()) message = "Invalid selection";
    Console& con = ctx.console;
    ctx.windows.open(con.grid(), ctx.state, InteriorRect{12, 10, 17, 70});
    ctx.windows.clear(con.grid());
    ctx.normalColours();
    // Centres the line on 80 columns: the fixed text takes 22, leaving 58. A value of 4 characters
    // starts at column 27.
    con.locate(13, roundToInt((58.0 - static_cast<double>(value.size())) * 0.5));
    con.print("Data entry error [ " + value + " ] ");
    con.locate(15, 30);
    con.print("Press [Esc] to return");
    ctx.brightColours();
    con.locate(14, roundToInt((80.0 - static_cast<double>(message.size())) * 0.5));
    con.print(message);
    con.refresh();
    con.tone(500, 1);
    for (int i = 0; i < 3; ++i) {
        con.tone(700, 1);
        con.tone(900, 1);
    }
    while (con.waitKey() != keys::Esc) {
    }
    ctx.normalColours();
    ctx.windows.close(con.grid());
    // Otherwise the next call would show this message again instead of the default.
    message.clear();
}

}  // namespace kv
