#include "common/print_picture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kv {
namespace {

TEST(PrintPicture, NumberFields) {
    struct {
        const char* picture;
        PictureValue value;
        const char* text;
    } cases[] = {
        {"###.##", 3.14159, "  3.14"},
        {"###.##", -1.5, " -1.50"},
        {"###.##", 1234.5, "%1234.50"},
        {"###.##", -123.0, "%-123.00"},
        {"###.##", 0.0, "  0.00"},
        {"###.##", 0.5f, "  0.50"},
        {"###.##", -0.5f, " -0.50"},
        {"#.##", -0.5, "-.50"},         // no room for the zero
        {".##", 0.25, ".25"},
        {".##", 0.0, ".00"},
        {".##", 1.5, "%1.50"},
        {".##", -0.25, "%-.25"},
        {"##", 99.5, "%100"},           // rounding can overflow the field
        {"##", 9.5, "10"},
        {"##", -0.4, " 0"},             // a value that rounds to zero has no sign
        {"##.#", -0.04, " 0.0"},
        {"###", 2.5, "  3"},            // exact halves away from zero
        {"###", -2.5, " -3"},
        {"#.##", 0.125, "0.13"},
        {"#.##", 2.675f, "2.68"},       // rounded from the digits the single reads as
        {"#.##", 2.675, "2.68"},
        {"#.##", 1.005f, "1.01"},
        {"##.###", 1.25f, " 1.250"},
        {"######.###", 1234.5678f, "  1234.568"},
        {"##.", 3.7, " 4."},
        {"#####", 32767, "32767"},
        {"#####", -32768, "%-32768"},
        {"##", 1e20, "%100000000000000000000"},
        {"###.#", std::numeric_limits<double>::infinity(), " %INF"},
        {"#", std::numeric_limits<float>::quiet_NaN(), "%NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPicture(c.picture, {c.value}), c.text) << c.picture;
}

TEST(PrintPicture, TextFieldsAndLiterals) {
    struct {
        const char* picture;
        PictureValue value;
        const char* text;
    } cases[] = {
        {"\\    \\", "ABCDEFGH", "ABCDEF"},
        {"\\    \\", "AB", "AB    "},
        {"\\\\", "XYZ", "XY"},
        {"\\---\\", "ABCDEFG", "ABCDE"},
        {"\\    \\", "", "      "},
        {"!", "tomato", "t"},
        {"!", "", " "},
        {"[!]", "Y", "[Y]"},
        {"###.#%", 28.27, " 28.3%"},
        {"$#,#", 1, "$1,"},             // "," and "$" are literals here; the next field waits for a value
        {"a\\b", 5, "a\\b"},            // a lone backslash is copied
        {"#_", 5, "5_"},                // "_" at the end is copied
        {"_#_!##", 42, "#!42"},
        {" ##\xB3 #####", 7, "  7\xB3 "},
    };
    for (const auto& c : cases) EXPECT_EQ(formatPicture(c.picture, {c.value}), c.text) << c.picture;
}

TEST(PrintPicture, SeveralValuesInOrder) {
    EXPECT_EQ(formatPicture("##_-##_-####", {12, 31, 1999}), "12-31-1999");
    EXPECT_EQ(formatPicture("##_-##_-####", {1, 5, 1999}), " 1- 5-1999");
    EXPECT_EQ(formatPicture("PROG \\      \\  ERROR  ###  LINE  #####  DATE  \\        \\  TIME  \\      \\",
                            {"KV0603", 53, 1210, "12-22-2026", "10:30:00"}),
              "PROG KV0603    ERROR   53  LINE   1210  DATE  12-22-2026  TIME  10:30:00");
    EXPECT_EQ(formatPicture(" ##\xB3 #####  \\                    \\ ##.###", {3, 120, "TOMATO SLICED", 0.25f}),
              "  3\xB3   120  TOMATO SLICED           0.250");
    // A too-wide value pushes the rest of the line right.
    EXPECT_EQ(formatPicture("##|##", {123, 4}), "%123| 4");
    std::vector<PictureValue> values = {1, 2, 3};
    EXPECT_EQ(formatPicture("(##)", values), "( 1)( 2)( 3)");  // the picture is used again
    EXPECT_EQ(formatPicture("## AND ##", {5}), " 5 AND ");      // stops at the first field left empty
    EXPECT_EQ(formatPicture("TOTAL", {5}), "TOTAL");
    EXPECT_EQ(formatPicture("Total error(s) #####", {}), "Total error(s) ");
}

TEST(PrintPicture, MismatchedValuesAreConvertedNotRefused) {
    EXPECT_EQ(formatPicture("###.##", {"12.5X"}), " 12.50");
    EXPECT_EQ(formatPicture("###", {"ABC"}), "  0");
    EXPECT_EQ(formatPicture("\\   \\", {12}), " 12  ");
    EXPECT_EQ(formatPicture("\\   \\", {-1.5f}), "-1.5 ");
}

}  // namespace
}  // namespace kv
