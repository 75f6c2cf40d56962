/*
 * Builds the delivered description files from the dictionary tables, so both share one set of
 * descriptions.
 */
#include "store/field_description.h"

#include "platform/run_error.h"

namespace kv {

std::string_view fieldDescriptionFileFor(int dataFileCode) {
    switch (dataFileCode) {
        case 1: return "kvdfinv";
        case 2: return "kvdfpay";
        case 3: return "kvdfsls";
        case 4: return "kvdfhr";
        default: return {};
    }
}

std::string fieldDescriptionFileContent(int dataFileCode) {
    // Also protects the dereference below: fieldTableForCode gives null below 1, and from 5 up a
    // table that has no description file.
    if (fieldDescriptionFileFor(dataFileCode).empty()) {
        throw RunError(failure::IllegalFunctionCall, "no description file for code " + std::to_string(dataFileCode));
    }
    std::string content;
    for (const FieldDef& f : fieldTableForCode(dataFileCode)->fields()) {
        FieldDescription record;
        record.setDescription(f.description);
        content += record.bytes();
    }
    return content;
}

}  // namespace kv
