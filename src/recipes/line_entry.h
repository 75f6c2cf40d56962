// The entry of the ingredient lines that the recipe, sub-recipe and batch screens share:
// the number field (with "?" for a look-up list, an invalid number asked again), the
// portion field (refusing what the file cannot hold), and the round of fields the arrows
// and Enter move through. Each screen says where its columns are and what a number names.
#pragma once

#include <functional>
#include <string>

#include "common/context.h"
#include "recipes/costing/recipe_cost.h"

namespace kv {

// Where a screen's line fields are.
struct LineEntryColumns {
    int number = 6;     // the number field, 5 characters, rewritten with "#####"
    int text = 13;      // the line text written after the number is entered
    int textWidth = 22; // the text is padded to this width
    int portion = 36;   // the portion field, 6 characters, rewritten with "##.###"
};

// What an entered number gives its line, as the screen's costing rule says.
struct EnteredNumber {
    std::string text;
    float unitCost = 0;
    bool askAgain = false;  // an invalid number: the text is shown and the number asked again
};

// How a field was left.
enum class FieldMove { Exit, Back, Forward };

// The ingredient number of a line on `row`. "?" opens `lookUp`, whose answer (the chosen
// line's number characters) becomes the value; a blank answer asks again. A non-empty
// value becomes the number (its integer part). Going forward, `costNumber` gives the text
// and unit cost; a number it refuses is asked again. Exit on F1 (nothing of the field kept).
FieldMove enterLineNumber(Context& ctx, CostedLine& line, int row, const LineEntryColumns& columns,
                          const std::function<std::string()>& lookUp,
                          const std::function<EnteredNumber(float number)>& costNumber);

// The portion of a line on `row`. A value whose thousandths are above 32000 or below what
// the file holds (-32768) opens the data-entry error box and is asked again. Exit on F1.
FieldMove enterLinePortion(Context& ctx, CostedLine& line, int row, const LineEntryColumns& columns);

// An ingredient number as the file holds it: a number that an int16 cannot hold is
// outside every file anyway, and is kept as the nearest int16, which is outside them too.
long long storedIngredient(float n);

// The fields of one record's update, in the order Enter moves through them.
struct LineFields {
    std::function<FieldMove()> name;  // none: the round has only the lines
    std::function<FieldMove(int line)> number;
    std::function<FieldMove(int line)> portion;
};

// Moves through the fields from `firstLine`'s number (0: from the name) until one is
// left with F1. With a name: name, line 1's number and portion, ..., line 20's, the name
// again; backwards from the name to line 20's number, from line 1's number to the name.
// Without: line 20's portion is followed by line 1's number and line 1's number goes back
// to line 20's.
void moveThroughLineFields(const LineFields& fields, int firstLine = 0);

}  // namespace kv
