/*
 * Compiles the template named in the shared state into its report file, or shows that it cannot be
 * compiled. A run loads the template and checks it, then either writes the compiled lines or
 * reports the errors, offers to print them and removes the compiled file. The name, the template
 * and the error list are members that the later steps read, so loading and checking must come
 * first. Both outcomes hand control to another program through startProgram.
 */
#include "reports/compiler/template_compiler.h"

#include "common/errbeep.h"
#include "common/error_handler.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/number_style.h"
#include "common/print_picture.h"
#include "platform/run_error.h"
#include "reports/compiler/compiled_report.h"
#include "reports/compiler/template_check.h"
#include "reports/editor/template_file.h"
#include "reports/editor/template_file_error.h"
#include "store/store_access.h"
#include "store/store_transaction.h"

namespace kv {

void TemplateCompiler::run(Context& ctx) {
    ctx_ = &ctx;
    holdStoreForChanges(ctx);
    name_ = ctx.state.TemplateName;
    ctx.state.RequestCode = 0;
    if (!loadNamedTemplate()) templateFileInError(ctx);
    errors_ = checkTemplate(template_, dictionary_);
    // Each path through reportErrors ends by starting another program, and this step relies on the
    // call not coming back: if it did, a template with errors would be compiled and written.
    if (!errors_.empty()) reportErrors();
    writeCompiledReport();
    ctx.state.RequestCode = 0;
    ctx.startProgram("kv0805");
}

// The name becomes a file name, so only a plain name is taken; an empty or missing file
// holds no template to compile.
bool TemplateCompiler::loadNamedTemplate() {
    if (!isPlainTemplateName(name_)) return false;
    // Reset before loading, so that nothing an earlier load left in the member can mix with this
    // template.
    template_ = ReportTemplate();
    return loadTemplate(ctx_->files, templateFileName(ctx_->state.DataPath, name_), template_) == TemplateLoad::Loaded;
}

void TemplateCompiler::reportErrors() {
    Console& con = ctx_->console;
    ctx_->normalColours();
    con.locate(13, 11);
    con.print(std::string(16, ' '));
    con.locate(11, 11);
    con.print(numberText(errors_.size()) + " error(s) found in  template [" + name_ + "]");
    con.locate(12, 11);
    con.print("The report will not run unless the errors");
    con.locate(13, 11);
    con.print("have been corrected...");
    bool print = askToPrint();
    if (print) printErrorLog();
    // The compiled report of an earlier, sound version would run: it goes.
    reportedHere([&] { ctx_->files.remove(compiledReportFileName(ctx_->state.DataPath, name_)); });
    // Request code 290 must still stand when kv0800 starts. The lines after this block set it to 0
    // and start kv0805, so the printing path depends on startProgram not returning.
    if (print) {
        ctx_->state.RequestCode = 290;
        ctx_->state.TemplateName = name_;
        ctx_->startProgram("kv0800");
    }
    ctx_->state.RequestCode = 0;
    ctx_->startProgram("kv0805");
}

// True for "P", false for F1; every other answer is refused and asked again.
bool TemplateCompiler::askToPrint() {
    while (true) {
        FieldEntry entry;
        entry.prompt = "Press [P] to print errors or [F1] to exit :";
        entry.position = fieldPosition(15, 12);
        entry.length = 1;
        INKEY(*ctx_, entry);
        if (entry.value == ctx_->state.ExitKey) return false;
        if (entry.value == "P") return true;
        std::string message;
        ERRBEEP(*ctx_, message, entry.value);
    }
}

void TemplateCompiler::printErrorLog() {
    printingStep(*ctx_, [&] {
        Printer& p = ctx_->printer;
        p.line("KVS custom report template  error log");
        p.line("Template " + name_);
        for (const std::string& e : errors_) p.line(e);
        p.line();
        p.line(formatPicture("Total error(s) #####", {errors_.size()}));
        p.formFeed();
        p.endJob();
    });
}

// Runs only after the check found no errors, which compiledReportLines requires of its template.
void TemplateCompiler::writeCompiledReport() {
    auto lines = compiledReportLines(template_, dictionary_, ctx_->state.PrinterCodes);
    saveContent(ctx_->files, compiledReportFileName(ctx_->state.DataPath, name_), compiledReportText(lines));
}

}  // namespace kv
