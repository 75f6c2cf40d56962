// The kinds of file the store layer knows, found by a file's name the way the programs name
// them (case ignored): "KVDITEM.1" is a sales item file of store 1, "KVDITEM.$$$" the
// staging file, "kvdfinv" a field description file. Each kind has its layout.
#pragma once

#include <string_view>
#include <vector>

#include "store/field_table.h"

namespace kv {

enum class StoreFileKind {
    SalesItems,
    Inventory,
    Financial,
    Hourly,
    Payroll,
    Summary,
    StoreParameters,
    DayVolume,
    Control,
    FinancialTotals,
    Staging,
    Recipes,
    SubRecipes,
    BatchRecipes,
    PayPeriods,
    FieldDescriptions,
    FinancialDescriptions,
};

struct StoreFileInfo {
    StoreFileKind kind;
    std::string_view baseName;  // as the programs spell it
    const FieldTable* layout;
    // True when the layout is a table of the report data dictionary (its field numbers are
    // data numbers).
    bool dictionary;
};

// Every kind, in the order a store's files are usually listed.
const std::vector<StoreFileInfo>& storeFileKinds();
const StoreFileInfo& storeFileInfo(StoreFileKind kind);
// The kind of a file by its name (a path's last component; case ignored): the base name
// before the first "." decides, whatever the extension (the store number); "KVDITEM.$$$"
// is the staging file. Nullptr for a name the store layer does not know.
const StoreFileInfo* storeFileKindOf(std::string_view fileName);

}  // namespace kv
