// How the programs' screens write: a text at a place in the current colours, a bar in
// highlight colours (the centred title bar on row 1 of most screens), a blinking or bright
// blinking message, and entry fields with an empty prompt (the recipe screens' lines and
// boxes).
#pragma once

#include <string_view>

#include "common/context.h"
#include "common/inkey.h"

namespace kv {

// Writes `text` at row, column in the current colours.
void writeAt(Context& ctx, int row, int col, std::string_view text);
// Writes `text` at row, column in highlight colours, then switches back to normal ones.
void writeHighlighted(Context& ctx, int row, int col, std::string_view text);
// Writes `text` centred over the whole row in highlight colours (see centredText).
void writeCentredBar(Context& ctx, int row, std::string_view text);
// Writes `text` blinking (the normal foreground + 16 on the normal background).
void writeBlinking(Context& ctx, int row, int col, std::string_view text);
// Writes `text` bright and blinking (the normal foreground + 24 on the normal background).
void writeBrightBlinking(Context& ctx, int row, int col, std::string_view text);

// An entry field at row, column of `length` characters with an empty prompt.
FieldEntry fieldAt(int row, int col, int length);

}  // namespace kv
