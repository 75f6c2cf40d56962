#include "sales/items/item_screen_fields.h"

#include <array>

namespace kv {
namespace {

using T = ItemFieldType;

// The item field number of the entry that ends the table.
constexpr int EndOfItemFields = 999;

// clang-format off
constexpr std::array<ItemScreenField, 8> Table = {{
//   order field row col  label                                type       width dec picture
    {1,    1,    5,  1,   "Sales item name........ ",          T::Text,   18,   0,  ""},
    {2,    2,    6,  1,   "PLU number reference... ",          T::Single, 9,    0,  "#####.###"},
    {3,    4,    7,  1,   "Price..................    ",       T::Single, 6,    0,  "###.##"},
    {4,    3,    8,  1,   "Department (0-99)......        ",   T::Int16,  2,    0,  "##"},
    {5,    46,   9,  1,   "Menu (A-Z).............         ",  T::Text,   1,    0,  ""},
    {6,    5,    10, 1,   "Recipe number index....       ",    T::Int16,  3,    0,  "###"},
    {7,    31,   11, 1,   "Current Cost...........    ",       T::Single, 6,    0,  "###.##"},
    {0,    EndOfItemFields, 0, 0, "",                          T::Text,   0,    0,  ""},
}};
// clang-format on

}  // namespace

std::span<const ItemScreenField> itemScreenFields() {
    std::span<const ItemScreenField> table = Table;
    std::size_t n = 0;
    while (n < table.size() && table[n].itemField != EndOfItemFields) ++n;
    return table.first(n);
}

}  // namespace kv
