// The report template reader over any bytes: a template it accepts, saved and read
// again, is the same template (compared in its saved form, which holds every field).
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "reports/editor/template_file.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReportTemplate tpl;
    if (!decodeTemplate(fuzz::bytesOf(data, size), tpl)) return 0;
    std::string saved = encodeTemplate(tpl);
    ReportTemplate again;
    fuzz::require(decodeTemplate(saved, again), "a saved template reads again");
    fuzz::require(encodeTemplate(again) == saved, "a template saved and read again is the same");
    return 0;
}
