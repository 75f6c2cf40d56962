// The report library's readers over any bytes: the title file of a pre-packaged report
// and the head of a custom report's template, gathered into the report directory. The
// first byte says which files the rest fills: a title file, a template with its compiled
// report, or both (the rest cut in two). Every directory record is 41 bytes.
#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/memory_files.h"
#include "reports/library/report_directory.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string rest(fuzz::bytesOf(data + 1, size - 1));
    fuzz::MemoryFileSystem files;
    switch (data[0] % 3) {
        case 0: files.put("KV0RP01.TTL", rest); break;
        case 1:
            files.put("SALES.RPT", rest);
            files.put("SALES.PRE", "end\r\n");
            break;
        default:
            files.put("kv0rp02.ttl", rest.substr(0, rest.size() / 2));
            files.put("Stock.rpt", rest.substr(rest.size() / 2));
            files.put("STOCK.PRE", "end\r\n");
            break;
    }
    rebuildReportDirectory(files, "");
    fuzz::require(files.readAll("rptdir").size() % ReportDirectoryRecordLength == 0,
                  "the report directory holds whole records");
    return 0;
}
