// `KV0810`, the report template compiler. Started by the editor after every save with the
// template's name in `TemplateName`, it loads the template, checks it, and either writes
// the compiled report file and hands over to report library maintenance (`kv0805`), or
// reports the errors over the editor's window, prints them on request, removes the old
// compiled report so that the report cannot run, and goes back to the editor (`kv0800`,
// `RequestCode` 290) after a printout or to `kv0805` after F1.
#pragma once

#include <string>
#include <vector>

#include "common/program.h"
#include "reports/compiler/data_dictionary.h"
#include "reports/editor/report_template.h"

namespace kv {

class TemplateCompiler : public Program {
public:
    explicit TemplateCompiler(const ReportDictionary& dictionary = storeDictionary()) : dictionary_(dictionary) {}

    ProgramIdentity identity() const override { return {"KV0810", "4.1:005"}; }
    void run(Context& ctx) override;

private:
    bool loadNamedTemplate();
    [[noreturn]] void reportErrors();
    bool askToPrint();
    void printErrorLog();
    void writeCompiledReport();

    const ReportDictionary& dictionary_;
    Context* ctx_ = nullptr;
    std::string name_;
    ReportTemplate template_;
    std::vector<std::string> errors_;
};

}  // namespace kv
