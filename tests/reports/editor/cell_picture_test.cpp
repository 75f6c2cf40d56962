/*
 * Checks how a print cell's type, size, decimals and comma flag become its picture, with one table
 * of cells and the exact text expected for each.
 */
#include "reports/editor/cell_picture.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Sets just the four attributes that the pictures below depend on; totals and formula keep their
// defaults.
PrintCell cell(const char* type, const char* size, const char* data, const char* commas = "Y") {
    PrintCell c;
    c.type = type;
    c.size = size;
    c.data = data;
    c.commas = commas;
    return c;
}

TEST(CellPicture, FromAttributes) {
    const struct {
        PrintCell cell;
        const char* picture;
    } cases[] = {
        {cell("D", "5", "2"), "$##,###.##"},
        {cell("N", "7", "0"), "#,###,###"},
        {cell("P", "3", "1", "N"), "###.#%"},
        {cell("N", "0", "2"), ".##"},
        {cell("N", "8", "0"), "##,###,###"},
        {cell("N", "3", "0"), "###"},  // a comma never leads the picture
        {cell("N", "6", "3", "N"), "######.###"},
        {cell("N", "4", "0", " "), "#,###"},  // commas are on unless "N"
        {cell("D", "0", "0"), "$"},
        {cell("A", "05", "D12"), "\\---\\"},
        {cell("A", "02", "D1"), "\\\\"},
        {cell("A", "01", "D1"), "!"},
        {cell("A", "00", ""), ""},
        // Attributes beyond their ranges are held to them.
        {cell("N", "12", "7"), "##,###,###.###"},
    };
    // In the last row 12 digits are held to 8 and 7 decimals to 3, which gives "##,###,###.###".
    for (const auto& c : cases) EXPECT_EQ(cellPicture(c.cell), c.picture) << c.cell.type << c.cell.size;
}

}  // namespace
}  // namespace kv
