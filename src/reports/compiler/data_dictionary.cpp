/*
 * Answers the compiler's questions about data numbers from the store's field tables, through one
 * shared object that holds no data of its own. Both queries pass the table number through the same
 * range check, so table 0, which stands for an unknown data file code, yields no numbers and no
 * types.
 */
#include "reports/compiler/data_dictionary.h"

#include "store/field_table.h"

namespace kv {
namespace {

const FieldTable* tableNumbered(int table) {
    return table >= 1 && table <= DictionaryTableCount ? &dictionaryTable(table) : nullptr;
}

class StoreDictionary : public ReportDictionary {
public:
    std::vector<int> dataNumbers(int table) const override {
        std::vector<int> numbers;
        if (const FieldTable* t = tableNumbered(table))
            for (const FieldDef& f : t->fields()) numbers.push_back(f.dataNumber);
        return numbers;
    }
    std::optional<char> typeOf(int table, int n) const override {
        const FieldTable* t = tableNumbered(table);
        const FieldDef* f = t ? t->field(n) : nullptr;
        if (!f) return std::nullopt;
        return typeLetter(f->type);
    }
};

}  // namespace

int dictionaryTableFor(char dataFileCode) {
    if (dataFileCode >= '1' && dataFileCode <= '5') return dataFileCode - '0';
    if (dataFileCode >= '6' && dataFileCode <= '9') return 6;
    return 0;
}

const ReportDictionary& storeDictionary() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const StoreDictionary dictionary;
    return dictionary;
}

}  // namespace kv
