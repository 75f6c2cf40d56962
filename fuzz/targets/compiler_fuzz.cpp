// The report compiler over any input. First byte 0: the rest is a template file, read,
// checked and compiled (a template the check refuses is compiled too: the compiler must
// stand any template). Otherwise the rest is one formula text for the translator, with
// every data number used (odd ones alpha).
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "reports/compiler/compiled_report.h"
#include "reports/compiler/data_dictionary.h"
#include "reports/compiler/formula_translation.h"
#include "reports/compiler/template_check.h"
#include "reports/editor/template_file.h"

using namespace kv;

namespace {

void compileTemplate(std::string_view bytes) {
    ReportTemplate tpl;
    if (!decodeTemplate(bytes, tpl)) return;
    checkTemplate(tpl, storeDictionary());
    std::vector<std::string> lines = compiledReportLines(tpl, storeDictionary(), "\x1b\x0f\x12\x1b\x40\x12");
    fuzz::require(lines.size() >= 73 && lines.back() == "end", "a compiled report file ends with \"end\"");
    compiledReportText(lines);
}

void translate(std::string_view formula) {
    DataNumberUse use;
    for (int n = 1; n <= 99; ++n) {
        use.sequence[static_cast<std::size_t>(n)] = n;
        use.type[static_cast<std::size_t>(n)] = n % 2 ? 'A' : 'S';
    }
    ConstantTables constants;
    Translation t = translateFormula(formula, use, constants);
    for (const std::string& triple : t.triples) fuzz::require(triple.size() == 11, "a triple is 11 characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] == 0) compileTemplate(rest);
    else translate(rest);
    return 0;
}
