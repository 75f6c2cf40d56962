// Whole records of every store and recipe file layout: the first byte picks the layout,
// the rest is the record (cut or padded with NULs to its length). Every field reads, and
// every number read is stored again as the same value, the record's other bytes as they
// were.
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "store/record.h"
#include "store/store_files.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& kinds = storeFileKinds();
    const FieldTable& layout = *kinds[data[0] % kinds.size()].layout;
    std::string bytes(fuzz::bytesOf(data + 1, size - 1));
    bytes.resize(static_cast<std::size_t>(layout.recordLength()), '\0');
    Record record(layout, bytes);
    for (const FieldDef& f : layout.fields()) {
        switch (f.type) {
            case FieldType::Text:
                fuzz::require(record.text(f.dataNumber).size() == static_cast<std::size_t>(f.width), "a text is its width");
                break;
            case FieldType::Int16: {
                int v = record.int16(f.dataNumber);
                record.setInt16(f.dataNumber, v);
                fuzz::require(record.int16(f.dataNumber) == v, "an int16 read is written again");
                break;
            }
            case FieldType::Single: {
                float v = record.single(f.dataNumber);
                record.setSingle(f.dataNumber, v);
                fuzz::require(record.single(f.dataNumber) == v, "a single read is written again");
                break;
            }
            case FieldType::Double: {
                double v = record.doubleValue(f.dataNumber);
                record.setDouble(f.dataNumber, v);
                fuzz::require(record.doubleValue(f.dataNumber) == v, "a double read is written again");
                break;
            }
        }
    }
    fuzz::require(record.bytes().size() == bytes.size(), "the record keeps its length");
    return 0;
}
