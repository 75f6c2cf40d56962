// Export of a store or recipe file as CSV (UTF-8, comma separated, CRLF line ends): a
// header row, then one row per whole record with its record number and one column per
// field of the file's layout, named by its number and description ("D12 ..." for the
// dictionary's data numbers, "F12 ..." for the field numbers of other layouts). Texts are
// converted from code page 437 with their padding dropped; numbers are decoded and written
// in the shortest form that reads back as the stored value.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "store/record.h"
#include "store/record_file.h"
#include "store/store_files.h"

namespace kv {

// Descriptions that replace the built-in ones, by field number (the store's own labels
// of the financial figures).
using FieldLabels = std::map<int, std::string>;

std::string csvHeader(const StoreFileInfo& kind, const FieldLabels& labels = {});
std::string csvRow(int recordNumber, const Record& record);
// A value as one CSV cell, quoted when it holds a comma, a quote, a line end or spaces at
// either end.
std::string csvCell(const std::string& value);

// Writes the header and every whole record of `file`.
void exportCsv(const RecordFile& file, const StoreFileInfo& kind, std::ostream& out, const FieldLabels& labels = {});

// The labels of the financial figures D1 to D85 from a "KVDDFINA." file's content.
FieldLabels financialLabels(const std::string& descriptionFileContent);

}  // namespace kv
