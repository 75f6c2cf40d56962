/*
 * Turns a record's field into screen text and a typed entry back into the field, both by the
 * field's type. Each store function converts and checks the entry and writes to the record last,
 * so a refusal returns before anything has changed. An empty optional means stored; a text is the
 * reason for the refusal.
 */
#include "sales/items/item_field_values.h"

#include "common/basic_val.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/upper_case.h"
#include "store/mbf.h"

namespace kv {
namespace {

constexpr int DepartmentField = 3;
constexpr int MenuLetterField = 46;
constexpr int HighestDepartment = 99;

constexpr std::string_view TooLarge = "Number too large for this field";
constexpr std::string_view DepartmentRange = "Department must be 0 to 99";
constexpr std::string_view MenuRange = "Menu must be a letter A to Z or a blank";

std::optional<std::string> refused(std::string_view message) { return std::string(message); }

std::optional<std::string> storeText(SalesItem& item, const ItemScreenField& field, std::string_view typed) {
    std::string text(typed);
    // The menu letter is the one text field checked here: "b" is stored as "B", an empty entry
    // counts as a blank, and "AB" or "1" is refused.
    if (field.itemField == MenuLetterField) {
        upperCase(text);
        char letter = text.empty() ? ' ' : text[0];
        if (text.size() > 1 || !(letter == ' ' || (letter >= 'A' && letter <= 'Z'))) return refused(MenuRange);
    }
    item.fields().setText(field.itemField, text);
    return std::nullopt;
}

std::optional<std::string> storeInt16(SalesItem& item, const ItemScreenField& field, std::string_view typed) {
    // Rounding comes before the range check, so 99.4 is stored as department 99, while 99.5
    // becomes 100 and is refused.
    double value = roundHalfAway(basicVal(typed));
    if (field.itemField == DepartmentField) {
        if (value < 0 || value > HighestDepartment) return refused(DepartmentRange);
    } else if (!(value >= -32768.0 && value <= 32767.0)) {
        return refused(TooLarge);
    }
    // The range checks must come first: converting a double too large for long long is undefined.
    item.fields().setInt16(field.itemField, static_cast<long long>(value));
    return std::nullopt;
}

std::optional<std::string> storeSingle(SalesItem& item, const ItemScreenField& field, std::string_view typed) {
    double value = basicVal(typed);
    // Checked before the narrowing to float. A Microsoft binary single ends near 1.7E38, about
    // half the limit of an IEEE float, so fitting into a float is not enough.
    if (!mbfSingleHolds(value)) return refused(TooLarge);
    item.fields().setSingle(field.itemField, static_cast<float>(value));
    return std::nullopt;
}

}  // namespace

std::string shownValue(const SalesItem& item, const ItemScreenField& field) {
    switch (field.type) {
    case ItemFieldType::Text: return item.fields().text(field.itemField);
    case ItemFieldType::Int16: return formatPicture(field.picture, {item.fields().int16(field.itemField)});
    case ItemFieldType::Single: break;
    }
    return formatPicture(field.picture, {item.fields().single(field.itemField)});
}

std::optional<std::string> storeEntry(SalesItem& item, const ItemScreenField& field, std::string_view typed) {
    switch (field.type) {
    case ItemFieldType::Text: return storeText(item, field, typed);
    case ItemFieldType::Int16: return storeInt16(item, field, typed);
    case ItemFieldType::Single: return storeSingle(item, field, typed);
    }
    return std::nullopt;
}

}  // namespace kv
