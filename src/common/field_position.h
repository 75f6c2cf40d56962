// A screen position of an entry field as one number: row x 80 + column - 1 (row and
// column from 1), and back.
#pragma once

namespace kv {

inline int fieldPosition(int row, int col) { return row * 80 + col - 1; }
inline int fieldRow(int position) { return position / 80; }
inline int fieldColumn(int position) { return position - fieldRow(position) * 80 + 1; }

}  // namespace kv
