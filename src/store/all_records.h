// Every record of a view file, read once in record order: for the programs that work on a
// whole file in memory and write back what they changed.
#pragma once

#include <vector>

#include "store/view_file.h"

namespace kv {

// Records 1..count of `file`; element n - 1 is record n.
template <class View>
std::vector<View> allRecords(const ViewFile<View>& file) {
    std::vector<View> records;
    const int count = file.count();
    records.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) records.push_back(file.read(n));
    return records;
}

}  // namespace kv
