// The fields of the sales item screen as the program holds them: one entry per field in
// screen order (item field number, listed row and column, label, type, entry width,
// decimals, display picture), the table ended by field number 999. The label stands one
// row above the listed row and one column right of the listed column; the value follows
// the label directly.
#pragma once

#include <span>
#include <string_view>

namespace kv {

// How a field's value is entered, stored and shown.
enum class ItemFieldType : char {
    Text = 'C',    // the stored text
    Single = 'S',  // a single, shown through the picture
    Int16 = 'I',   // an int16, shown through the picture
};

struct ItemScreenField {
    int order;
    int itemField;  // the data number in the sales item record; 999 ends the table
    int row;        // as listed: the label is written on row - 1
    int col;        // as listed: the label starts at col + 1
    std::string_view label;
    ItemFieldType type;
    int width;
    int decimals;
    std::string_view picture;  // empty for text fields

    int labelRow() const { return row - 1; }
    int labelCol() const { return col + 1; }
    // The first column of the value, right after the label.
    int valueCol() const { return labelCol() + static_cast<int>(label.size()); }
};

// The screen's fields read from the table up to its closing entry.
std::span<const ItemScreenField> itemScreenFields();

}  // namespace kv
