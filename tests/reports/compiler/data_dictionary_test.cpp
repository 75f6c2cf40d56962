/*
 * Pins the edges of the store dictionary. A data file code first selects a table number, and that
 * number is then used to list the table's data numbers and to ask for the type letter of one of
 * them.
 */
#include "reports/compiler/data_dictionary.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(DataDictionary, TablesForDataFileCodes) {
    const std::pair<char, int> cases[] = {{'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5},
                                          {'6', 6}, {'7', 6}, {'8', 6}, {'9', 6}, {'0', 0}, {' ', 0}, {'A', 0}};
    for (auto [code, table] : cases) EXPECT_EQ(dictionaryTableFor(code), table) << code;
}

TEST(DataDictionary, ValidNumbersAndTypes) {
    const ReportDictionary& d = storeDictionary();
    // Front and back follow the list's own order, not smallest and largest: table 6 holds 86
    // numbers, starting at 86 and ending at 85.
    const struct {
        int table;
        std::size_t count;
        int first, last;
    } tables[] = {{1, 85, 1, 85}, {2, 58, 1, 58}, {3, 55, 1, 55}, {4, 6, 1, 6}, {5, 98, 1, 98}, {6, 86, 86, 85}};
    for (const auto& t : tables) {
        auto numbers = d.dataNumbers(t.table);
        // Stops the test on a wrong count, since front() and back() below are undefined on an
        // empty list.
        ASSERT_EQ(numbers.size(), t.count) << t.table;
        EXPECT_EQ(numbers.front(), t.first) << t.table;
        EXPECT_EQ(numbers.back(), t.last) << t.table;
        EXPECT_FALSE(d.typeOf(t.table, 0)) << t.table;
        EXPECT_FALSE(d.typeOf(t.table, 99)) << t.table;
    }
    EXPECT_FALSE(d.typeOf(1, 86));
    EXPECT_EQ(d.typeOf(5, 86), 'A');
    EXPECT_EQ(d.typeOf(6, 86), 'A');
    EXPECT_EQ(d.typeOf(6, 1), 'D');
    EXPECT_EQ(d.typeOf(2, 44), 'I');
    EXPECT_EQ(d.typeOf(2, 58), 'I');
    EXPECT_EQ(d.typeOf(3, 2), 'S');
    EXPECT_TRUE(d.dataNumbers(0).empty());
}

}  // namespace
}  // namespace kv
