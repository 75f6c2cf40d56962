#include "reports/compiler/data_dictionary.h"

namespace kv {

int dictionaryTableFor(char dataFileCode) {
    if (dataFileCode >= '1' && dataFileCode <= '5') return dataFileCode - '0';
    if (dataFileCode >= '6' && dataFileCode <= '9') return 6;
    return 0;
}

}  // namespace kv
