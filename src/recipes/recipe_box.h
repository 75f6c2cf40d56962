// The boxes at the right of the recipe and sub-recipe screens (from column 58): the
// record box (rows 5-11: number, name, cost) that both screens show, and the recipe
// screen's menu item box below it (rows 12-21).
#pragma once

#include <string>
#include <vector>

namespace kv {

inline constexpr int RecordBoxTopRow = 5;
inline constexpr int BoxColumn = 58;

// The record box's seven rows, code page 437, 22 characters each.
const std::vector<std::string>& recordBoxRows();
// The menu item box's ten rows, right under the record box.
const std::vector<std::string>& menuItemBoxRows();

}  // namespace kv
