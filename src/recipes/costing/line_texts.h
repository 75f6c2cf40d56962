// The texts costing gives a line that cannot be costed, shown beside its number on the
// screens (22-column line text) and used to tell the operator to enter another number.
#pragma once

#include <string_view>

namespace kv {

// A number beyond the inventory file or the sub-recipe file (recipe and sub-recipe lines).
inline constexpr std::string_view InvalidItemText = "****INVALID ITEM**** ";
// The same on a batch recipe line: 20 characters, no trailing space.
inline constexpr std::string_view InvalidBatchItemText = "****INVALID ITEM****";
// A sub-recipe with a line that names a number beyond its files.
inline constexpr std::string_view BadSubRecipeText = "*BAD SUB-RECIPE*";
// What follows a sub-recipe's short name on a recipe line.
inline constexpr std::string_view SubRecipeMark = "(SUB-RECIPE)";
// What follows the first 15 characters of a sub-recipe's name on a sub-recipe's line.
inline constexpr std::string_view NestedSubRecipeMark = "[SUB] ";

}  // namespace kv
