// A sales item field of the screen as it is shown and as a typed entry is stored: text
// fields as they stand, numbers through the field's picture; an entry is refused (with the
// message for the error box) when the field cannot hold it or when it lies outside the
// range the field's label names, and the record is then left as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sales/items/item_screen_fields.h"
#include "store/sales_item.h"

namespace kv {

// The field's value as the screen shows it.
std::string shownValue(const SalesItem& item, const ItemScreenField& field);

// Stores a typed (non-empty) entry into the field: a text left-justified, an int16 as its
// numeric value rounded to a whole number, a single as its numeric value. Returns the
// message of the refusal, or nothing when the entry was stored.
std::optional<std::string> storeEntry(SalesItem& item, const ItemScreenField& field, std::string_view typed);

}  // namespace kv
