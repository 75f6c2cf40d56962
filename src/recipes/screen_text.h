// How the recipe screens write: a text at a place in the current colours, a bar in
// highlight colours, a blinking message, and the entry fields of their lines and boxes,
// which all have an empty prompt.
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

// An entry field at row, column of `length` characters with an empty prompt.
FieldEntry fieldAt(int row, int col, int length);

}  // namespace kv
