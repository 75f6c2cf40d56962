/*
 * Runs the template compiler against a scratch directory, a scripted console and a recording
 * printer, then checks which program follows, the request code and the compiled file. A test
 * stores its template and types its keys before the run, because the script is read while the
 * compiler works. Sound templates lead to kv0805, printed errors to kv0800 and unreadable files to
 * the main menu.
 */
#include "reports/compiler/template_compiler.h"

#include <gtest/gtest.h>

#include "reports/compiler/compiled_report.h"
#include "reports/editor/template_file.h"
#include "support/harness.h"
#include "support/refused_call_run.h"

namespace kv {
namespace {

using testing::Harness;

// Both cells refer only to data numbers within table 1's range of 1 to 85, so this compiles
// without errors; the error tests start from it and spoil single formulas.
ReportTemplate stockTemplate() {
    ReportTemplate t = newTemplate('1', "");
    t.control.title = "Stock";
    t.writeText(0, 8, "Item");
    t.cells[0] = {"A", "18", "D01", " ", " ", std::string(40, ' ')};
    t.cells[1] = {"D", "5", "2", "Y", "Y", fitted("D08*D14", 40)};
    t.placeCell(0, 8);
    t.placeCell(1, 30);
    return t;
}

struct CompilerRun : Harness {
    explicit CompilerRun(const std::string& name = "STOCK") {
        ctx.state.TemplateName = name;
        // A starting value that differs from both outcomes, 0 and 290, so the tests can see that
        // the compiler set it.
        ctx.state.RequestCode = 7;
        ctx.state.PrinterCodes = "ABCDEF";
    }
    void save(const ReportTemplate& t, const std::string& file = "STOCK.RPT") { dir.write(file, encodeTemplate(t)); }
    std::optional<std::string> run() {
        TemplateCompiler compiler;
        // The qualification is needed: this struct's own run() hides the harness's function of the
        // same name.
        return Harness::run(compiler);
    }
};

TEST(TemplateCompiler, ASoundTemplateIsCompiledAndTheLibraryFollows) {
    // The template name is STOCK while both files are spelled otherwise. The compiler must find
    // them regardless of case and write over Stock.pre instead of adding a second file beside it.
    CompilerRun h;
    h.save(stockTemplate(), "stock.rpt");
    h.dir.write("Stock.pre", "old");
    EXPECT_EQ(h.run(), "kv0805");
    EXPECT_EQ(h.ctx.state.RequestCode, 0);
    // The expected text comes from the same functions the compiler uses, so this checks what is
    // stored, not the layout of the lines.
    EXPECT_EQ(h.dir.read("Stock.pre"), compiledReportText(compiledReportLines(stockTemplate(), storeDictionary(), "ABCDEF")));
    EXPECT_FALSE(h.dir.exists("STOCK.PRE"));
}

ReportTemplate templateWithErrors() {
    ReportTemplate t = stockTemplate();
    // D99 is beyond table 1's last number, 85, which gives the error in cell B. Storage cell A
    // then refers to B, which comes after it, for the second error.
    t.cells[1].formula = fitted("D08*D99", 40);
    t.setStorageFormula(0, "STCB");
    return t;
}

TEST(TemplateCompiler, ErrorsAreReportedAndPrintedOnRequest) {
    CompilerRun h;
    h.save(templateWithErrors());
    h.dir.write("STOCK.PRE", "compiled before the errors");
    // Text already standing on row 13 must give way to the message checked there below.
    h.console.putText(13, 11, "Compiling...", 7);
    h.type("X<Esc>P");
    EXPECT_EQ(h.run(), "kv0800");
    // Index 10 is column 11. On the prompt row the length of 43 ends at the colon, leaving out
    // whatever follows it.
    EXPECT_EQ(h.console.trimmedRow(11).substr(10), " 2 error(s) found in  template [STOCK]");
    EXPECT_EQ(h.console.trimmedRow(12).substr(10), "The report will not run unless the errors");
    EXPECT_EQ(h.console.trimmedRow(13).substr(10), "have been corrected...");
    EXPECT_EQ(h.console.trimmedRow(15).substr(11, 43), "Press [P] to print errors or [F1] to exit :");
    ASSERT_FALSE(h.console.tones().empty());  // "X" was refused with the error box
    EXPECT_EQ(h.printer.lines(), (std::vector<std::string>{
                                     "KVS custom report template  error log",
                                     "Template STOCK",
                                     "Illegal data number error in print cell [B].",
                                     "Storage cell out of sequence error in storage cell [A].",
                                     "",
                                     "Total error(s)     2",
                                     "\f",
                                 }));
    // The old compiled report must go, or an outdated version could still be run for a template
    // that now has errors.
    EXPECT_FALSE(h.dir.exists("STOCK.PRE"));
    EXPECT_EQ(h.ctx.state.RequestCode, 290);
    EXPECT_EQ(h.ctx.state.TemplateName, "STOCK");
}

// A compiled report the compiler cannot remove after finding errors ends on the error
// screen at the compiler's own call, not inside the file system.
TEST(TemplateCompiler, AFileFailureShowsTheLineOfTheCompilersCall) {
    CompilerRun h;
    h.save(templateWithErrors());
    h.dir.write("STOCK.PRE", "compiled before the errors");
    h.type("<F1>");
    TemplateCompiler compiler;
    // Only the removal of STOCK.PRE is refused, so the run gets through the check of the template
    // before it fails.
    std::string row = testing::errorRowWhenRefused(h, compiler, "STOCK.PRE", testing::RefusedCall::Remove);
    // The call is quoted as source text, so rewording that statement in the compiler means
    // changing this string too.
    EXPECT_NE(row.find(testing::refusedAt("src/reports/compiler/template_compiler.cpp",
                                          "ctx_->files.remove(compiledReportFileName(ctx_->state.DataPath, name_));")),
              std::string::npos)
        << row;
}

TEST(TemplateCompiler, APrinterThatWasNotReadyPrintsTheWholeLogOnRetry) {
    CompilerRun h;
    h.save(templateWithErrors());
    h.printer.failWrites(1, 27, 2);
    // P starts the log and Enter answers the printer failure with a retry.
    h.type("P<Enter>");
    EXPECT_EQ(h.run(), "kv0800");
    // The second line failed: the whole log follows the line that got through.
    const std::string header = "KVS custom report template  error log";
    // The header stands twice: once from the broken attempt, once as the start of the complete
    // log. The closing form feed has no line end after it.
    EXPECT_EQ(h.printer.output(), header + "\r\n" + header +
                                      "\r\nTemplate STOCK\r\n"
                                      "Illegal data number error in print cell [B].\r\n"
                                      "Storage cell out of sequence error in storage cell [A].\r\n"
                                      "\r\nTotal error(s)     2\r\n\f");
}

// Leaving with F1 goes on to kv0805 with request code 0, just as a successful compile does, yet
// the old compiled report is still removed.
TEST(TemplateCompiler, F1SkipsThePrintout) {
    CompilerRun h;
    h.save(templateWithErrors());
    h.dir.write("STOCK.PRE", "compiled before the errors");
    h.type("<F1>");
    EXPECT_EQ(h.run(), "kv0805");
    EXPECT_TRUE(h.printer.output().empty());
    EXPECT_FALSE(h.dir.exists("STOCK.PRE"));
    EXPECT_EQ(h.ctx.state.RequestCode, 0);
}

TEST(TemplateCompiler, ATemplateThatCannotBeReadEndsAtTheMainMenu) {
    const struct {
        const char* what;
        std::string name;
        std::string file;
    } cases[] = {
        {"line in error", "STOCK", "A1\r\n"},
        {"empty file", "STOCK", ""},
        {"no file", "OTHER", "unused"},
        {"path in the name", "../STOCK", "unused"},
        {"name too long", "STOCKLIST", "unused"},
    };
    // STOCK.RPT is written in each case, so the last three cases depend on the name: a file that
    // is not there, a path, and a name of nine characters.
    for (const auto& c : cases) {
        CompilerRun h(c.name);
        h.dir.write("STOCK.RPT", c.file);
        h.type("X<Esc><Enter>");
        EXPECT_EQ(h.run(), "KV0000") << c.what;
        EXPECT_EQ(h.console.trimmedRow(1), "FILE CONTAINS ERRORS...") << c.what;
        // All three keys must be used up: X and Esc do not leave the screen, only Enter does.
        EXPECT_TRUE(h.console.scriptDone()) << c.what;
        EXPECT_FALSE(h.dir.exists("STOCK.PRE")) << c.what;
    }
}

}  // namespace
}  // namespace kv
