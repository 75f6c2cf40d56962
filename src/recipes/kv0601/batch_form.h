// The form table of the batch recipe screen: one entry per header field of a batch record
// (field number, screen position, label, type, length, decimals, picture), ended by the
// entry numbered 999. The screen shows and edits the fields through it, and the two
// functions here read and store a field's value in the record by its number.
#pragma once

#include <array>
#include <string_view>

#include "store/recipe_records.h"

namespace kv {

struct FormField {
    int number;               // the record field it edits; 999 ends the table
    int position;             // row x 80 + column - 1 of the label
    std::string_view label;   // the value follows right after it
    char type;                // 'I' an int16 (rounded to a whole number), 'S' a single
    int length;               // most characters typed
    int decimals;
    std::string_view picture;
};

inline constexpr int EndOfForm = 999;

inline constexpr std::array<FormField, 3> BatchForm = {{
    {1, 400, "Batch Inventory number....... ", 'I', 3, 0, "###"},
    {2, 480, "Theoretical batch yield...... ", 'S', 6, 0, "###.##"},
    {EndOfForm, 0, "", ' ', 0, 0, ""},
}};

// The value of field `number` of `batch` (1 the batch item, 2 the yield).
float formValue(const BatchRecipe& batch, int number);

// True when the file can hold `value` in the field: type I rounded to a whole number
// within an int16, type S a single within the file's number format.
bool formValueFits(const FormField& field, double value);

// Stores `value` into the field: type I rounded to a whole number (RunError 6 when an
// int16 cannot hold it), type S as a single.
void storeFormValue(BatchRecipe& batch, const FormField& field, double value);

}  // namespace kv
