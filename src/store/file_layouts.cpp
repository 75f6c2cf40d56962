/*
 * Builds record layouts as tables of field number, type, width, byte offset and label. Each
 * accessor keeps its table in a function-local static, so the table is built on the first call and
 * later calls return a reference to the same object. The three recipe layouts start from one
 * shared ingredient block; the others list or generate their fields directly. Offsets are literals
 * or computed from the line or hour, not from the preceding field, so resizing a field means
 * adjusting those after it.
 */
#include "store/file_layouts.h"

#include <string>
#include <vector>

namespace kv {
namespace {

constexpr FieldType A = FieldType::Text;
constexpr FieldType I = FieldType::Int16;
constexpr FieldType S = FieldType::Single;
constexpr FieldType D = FieldType::Double;

std::string lineLabel(int k, const char* what) { return "Line " + std::to_string(k) + " " + what; }

// The ingredient block shared by the three recipe files: bytes 0 to 79.
std::vector<FieldDef> ingredientBlock(const char* portionLabel) {
    std::vector<FieldDef> fields;
    for (int k = 1; k <= 20; ++k) fields.push_back({k, I, 5, 2 * (k - 1), lineLabel(k, "ingredient")});
    for (int k = 1; k <= 20; ++k) fields.push_back({20 + k, I, 6, 40 + 2 * (k - 1), lineLabel(k, portionLabel)});
    return fields;
}

// The name takes bytes 80 to 97, so the length must be at least 98; a 100-byte record leaves 2
// bytes undescribed, a 128-byte one 30.
FieldTable namedIngredientList(const char* header, int length, const char* base, const char* nameLabel) {
    std::vector<FieldDef> fields = ingredientBlock("portion x 1000");
    fields.push_back({41, A, 18, 80, nameLabel});
    return FieldTable(header, length, base, std::move(fields));
}

}  // namespace

const FieldTable& recipeLayout() {
    static const FieldTable t = namedIngredientList("RECIPE", 100, "KVDRECP", "Recipe name");
    return t;
}

const FieldTable& subRecipeLayout() {
    static const FieldTable t = namedIngredientList("SUB-RECIPE", 128, "KVDSRECP", "Sub-recipe name");
    return t;
}

const FieldTable& batchRecipeLayout() {
    // The lambda lets the list be assembled in steps while still running once, as the static is
    // initialised.
    static const FieldTable t = [] {
        std::vector<FieldDef> fields = ingredientBlock("inv units x 1000");
        fields.push_back({41, I, 4, 80, "Batch inventory number"});
        fields.push_back({42, S, 8, 82, "Theoretical batch yield"});
        fields.push_back({43, S, 8, 86, "Running total A"});
        fields.push_back({44, S, 8, 90, "Running total B"});
        fields.push_back({45, S, 8, 94, "Pending for running total A"});
        fields.push_back({46, S, 8, 98, "Pending for running total B"});
        fields.push_back({47, A, 1, 102, "Not used"});
        return FieldTable("BATCH RECIPE", 120, "KVDBRECP", std::move(fields));
    }();
    return t;
}

const FieldTable& stagingLayout() {
    // The fields fill all 16 bytes: four integers up to byte 7, then singles at 8 and 12.
    static const FieldTable t("STAGED ITEM", 16, "KVDITEM.$$$",
                              {{1, I, 3, 0, "Item number"},
                               {2, I, 4, 2, "Pending qty sold"},
                               {3, I, 4, 4, "Pending qty wasted"},
                               {4, I, 4, 6, "Pending qty promotion"},
                               {5, S, 7, 8, "Pending dollars sold"},
                               {6, S, 7, 12, "Pending dollars promotion"}});
    return t;
}

const FieldTable& financialTotalLayout() {
    static const FieldTable t("FINANCIAL TOTALS", 32, "KVDPOS",
                              {{1, A, 20, 0, "Total name"},
                               {2, S, 9, 20, "Second total"},
                               {3, D, 12, 24, "Amount total"}});
    return t;
}

const FieldTable& controlLayout() {
    // Only bytes 72 to 89 of the 256 are described.
    static const FieldTable t("CONTROL", 256, "kvdmisc",
                              {{1, D, 12, 72, "Control amount 1"},
                               {2, D, 12, 80, "Control amount 2"},
                               {3, A, 1, 88, "Control flag"},
                               {4, A, 1, 89, "Held-posting flag"}});
    return t;
}

const FieldTable& storeParameterLayout() {
    static const FieldTable t("STORE PARAMETERS", 308, "KVDEMP", {{1, A, 1, 126, "Volume basis T or D"}});
    return t;
}

const FieldTable& dayVolumeLayout() {
    static const FieldTable t = [] {
        std::vector<FieldDef> fields;
        for (int h = 1; h <= 24; ++h) {
            // Each hour takes six bytes, a 4-byte single and then a 2-byte integer. Hour 3 gives
            // fields 5 and 6 at offsets 12 and 16; hour 24 ends at byte 143.
            fields.push_back({2 * h - 1, S, 7, 6 * (h - 1), "Hour " + std::to_string(h) + " dollars"});
            fields.push_back({2 * h, I, 4, 6 * (h - 1) + 4, "Hour " + std::to_string(h) + " transactions"});
        }
        return FieldTable("DAY VOLUME", 256, "KVDAYSTK", std::move(fields));
    }();
    return t;
}

const FieldTable& payPeriodLayout() {
    static const FieldTable t("PAY PERIOD DATES", 8, "kvdpaydt", {{1, A, 8, 0, "Pay period date"}});
    return t;
}

const FieldTable& fieldDescriptionLayout() {
    static const FieldTable t("FIELD DESCRIPTIONS", 50, "",
                              {{1, A, 30, 0, "Description"}, {2, A, 18, 30, "Not used"}, {3, A, 2, 48, "Not used"}});
    return t;
}

const FieldTable& financialDescriptionLayout() {
    static const FieldTable t("FINANCIAL DESCRIPTIONS", 42, "KVDDFINA",
                              {{1, A, 20, 0, "Description"}, {2, A, 22, 20, "Not used"}});
    return t;
}

}  // namespace kv
