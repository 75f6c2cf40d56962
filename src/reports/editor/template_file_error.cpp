/*
 * Holds the cleared screen with its message until Enter, ignoring other keys, then starts KV0000.
 */
#include "reports/editor/template_file_error.h"

namespace kv {

void templateFileInError(Context& ctx) {
    Console& con = ctx.console;
    ctx.normalColours();
    con.cls();
    con.print("FILE CONTAINS ERRORS...");
    while (!(con.waitKey() == keys::Enter)) {
    }
    ctx.startProgram("KV0000");
}

}  // namespace kv
