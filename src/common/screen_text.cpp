/*
 * Each write moves the cursor first and then prints from there. The coloured variants set their
 * colours, go through the same plain write and finish with the normal colours, so colours a caller
 * had set before them are not brought back.
 */
#include "common/screen_text.h"

#include <string>

#include "common/centred_text.h"
#include "common/field_position.h"

namespace kv {

void writeAt(Context& ctx, int row, int col, std::string_view text) {
    ctx.console.locate(row, col);
    ctx.console.print(text);
}

void writeHighlighted(Context& ctx, int row, int col, std::string_view text) {
    ctx.highlightColours();
    writeAt(ctx, row, col, text);
    ctx.normalColours();
}

void writeCentredBar(Context& ctx, int row, std::string_view text) { writeHighlighted(ctx, row, 1, centredText(text)); }

void writeBlinking(Context& ctx, int row, int col, std::string_view text) {
    ctx.console.setColour(int(ctx.state.NormalFg) + 16, int(ctx.state.NormalBg));
    writeAt(ctx, row, col, text);
    ctx.normalColours();
}

void writeBrightBlinking(Context& ctx, int row, int col, std::string_view text) {
    // The 24 is 16 for blinking plus 8 for bright: a normal foreground of 7 becomes 31.
    ctx.console.setColour(int(ctx.state.NormalFg) + 24, int(ctx.state.NormalBg));
    writeAt(ctx, row, col, text);
    ctx.normalColours();
}

FieldEntry fieldAt(int row, int col, int length) {
    FieldEntry entry;
    entry.position = fieldPosition(row, col);
    entry.length = length;
    return entry;
}

}  // namespace kv
