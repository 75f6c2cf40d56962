/*
 * Checks what stands between a compiled report and its run. The reader turns the compiled text
 * into tables or names the bad line, the check holds those tables against the template, and the
 * loader does the work from files in a data folder, where it also refuses a compiled file that its
 * template would not produce. The tests damage one side at a time and compare the message, so a
 * case shows which step refused it.
 */
#include "reports/runner/report_definition.h"

#include <gtest/gtest.h>

#include "reports/runner/report_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::compiledText;
using testing::numericCell;

// Cell 0 is the one the messages call [A]. Template code '1' is the inventory file, so D43 and D85
// can be used in the formula.
ReportTemplate oneCell(const std::string& formula) {
    ReportTemplate t = newTemplate('1', "");
    t.cells[0] = numericCell("N", 5, 2, false, false, formula);
    t.placeCell(0, 8);
    return t;
}

// A definition that passes the check fails the test here, so callers compare only the message.
std::string refusal(ReportDefinition d) {
    std::string message;
    EXPECT_FALSE(checkReportDefinition(d, message));
    return message;
}

// Unlike definitionOf, this does not run the check, and it takes the two sides from separate
// templates so that they can disagree. The compiled text is dereferenced unexamined, so
// compiledFrom must be a template whose compiled text reads back.
ReportDefinition unchecked(const ReportTemplate& t, const ReportTemplate& compiledFrom) {
    ReportDefinition d;
    d.name = "TEST";
    d.tpl = testing::throughFile(t);
    std::string error;
    d.compiled = *readCompiledReport(compiledText(compiledFrom), error);
    return d;
}

// What the runner will not run, each with a message naming the cause.
TEST(ReportDefinition, RefusesWhatItCannotRunFaithfully) {
    // Each row puts the offending part in one of the three places and keeps the others harmless.
    // In the last row the condition names only STCA, and the total is reached through that storage
    // cell's GRP43.
    static const struct {
        const char* formula;
        const char* storageA;
        const char* printIf;
        const char* named;
    } cases[] = {
        {"CRT43", "", "NONE", "The keyword CRT in print cell [A] of TEST"},
        {"D43", "ROP5", "NONE", "The keyword ROP in storage cell [A]"},
        {"D43", "", "CRG43>0", "The keyword CRG in the print-if condition"},
        {"D43", "RUN D43*2", "NONE", "Storage cell [A] of TEST begins with RUN"},
        {"D43", "", "TOT43>1", "print-if condition of TEST reads a total"},
        {"D43", "GRP43", "STCA>1", "print-if condition of TEST reads a total"},
    };
    for (const auto& c : cases) {
        ReportTemplate t = oneCell(c.formula);
        t.setStorageFormula(0, c.storageA);
        t.control.printIf = c.printIf;
        EXPECT_NE(refusal(unchecked(t, t)).find(c.named), std::string::npos) << c.formula << " " << c.storageA;
    }
    // A keyword inside a text constant is only text.
    ReportTemplate quoted = oneCell("D01='CROP'");
    // CROP contains ROP, the keyword refused in the second case above, so a search that ignored
    // the quotes would refuse this formula too.
    std::string message;
    ReportDefinition d = unchecked(quoted, quoted);
    EXPECT_TRUE(checkReportDefinition(d, message)) << message;
}

// The compiled file and its template out of step: compiled for another data file; a
// formula whose operands point past the file's tables.
TEST(ReportDefinition, RefusesACompiledFileOutOfStepWithItsTemplate) {
    ReportTemplate inventory = oneCell("D85");
    // Only the data file code differs, so D85 compiles for the inventory file and is then looked
    // up in the hourly one.
    ReportTemplate hourly = inventory;
    hourly.dataFileCode = '4';
    EXPECT_EQ(refusal(unchecked(hourly, inventory)), "The report uses D85, which the Hourly file does not have");

    ReportDefinition d = unchecked(inventory, inventory);
    // The index is changed after reading, so this reaches the check's own test of operands and not
    // the reader's.
    d.compiled.printFormulas[0]->front().right.index = 9;  // numeric constant 9 of 1
    EXPECT_EQ(refusal(d), "The compiled formula of print cell [A] in TEST.PRE is damaged: compile it again in the report writer");
}

// Damaged compiled files are refused with the line that is wrong.
TEST(ReportDefinition, DamagedCompiledFiles) {
    std::string good = compiledText(oneCell("D43*2"));
    auto lineStart = [&](int n) {
        std::size_t pos = 0;
        for (int i = 1; i < n; ++i) pos = good.find("\r\n", pos) + 2;
        return pos;
    };
    static const struct {
        int line;
        const char* replacement;  // the whole line
        const char* error;
    } cases[] = {
        {1, "2", "line 1: 99 characters were expected"},
        {4, " 7", "line 4: the count of data numbers does not match line 1"},
        {12, "xx", "line 12: a number 0 to 26 was expected"},
        {22, "*0100X01601 ", "line 22: a compiled formula is damaged"},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        std::size_t start = lineStart(c.line);
        // The line end stays in place, so the following lines keep their numbers and the error
        // names the replaced one.
        bytes.replace(start, bytes.find("\r\n", start) - start, c.replacement);
        std::string error;
        EXPECT_FALSE(readCompiledReport(bytes, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
    // Half a file and an empty one are refused as well; the whole text still reads, so the
    // refusals above come from the damage.
    std::string error;
    EXPECT_FALSE(readCompiledReport(good.substr(0, good.size() / 2), error));
    EXPECT_FALSE(readCompiledReport("", error));
    EXPECT_TRUE(readCompiledReport(good, error)) << error;
}

// Any byte of a compiled file changed: the file is refused with a message, or it still
// reads and checks and then runs to its end; it never runs off its tables.
TEST(ReportDefinition, EveryDamageIsRefusedOrRunsSafely) {
    // The template uses a total, a storage cell, a text cell, a condition and a sort key, so the
    // damage falls on many kinds of compiled entry.
    ReportTemplate t = oneCell("(D43+D55)*STCA/TOT55");
    t.setStorageFormula(0, "D43-2");
    t.cells[1] = testing::alphaCell(6, "D01");
    t.placeCell(1, 20);
    t.control.printIf = "D01<>'X' AND D55>0";
    t.control.primarySortKey = "D01";
    const std::string good = compiledText(t);
    // Undamaged, SALT prints and PEPPER, with usage 0, fails the condition. SALT's figure is
    // (2+8)*(2-2)/8 = 0.
    const std::string records = testing::inventoryFile({{"SALT", 2, 8}, {"PEPPER", 3, 0}});
    int refused = 0, ran = 0;
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char c : {'9', 'A', '\x02', '-', '\n'}) {
            // A byte that already has this value would leave the file undamaged.
            if (good[i] == c) continue;
            std::string bytes = good;
            bytes[i] = c;
            std::string error;
            auto compiled = readCompiledReport(bytes, error);
            if (!compiled) {
                EXPECT_FALSE(error.empty()) << i;
                ++refused;
                continue;
            }
            ReportDefinition d;
            d.name = "TEST";
            d.tpl = testing::throughFile(t);
            // Only the compiled side is damaged; the template beside it is whole.
            d.compiled = std::move(*compiled);
            std::string message;
            if (!checkReportDefinition(d, message)) {
                EXPECT_FALSE(message.empty()) << i;
                ++refused;
                continue;
            }
            // The output is not compared, because a changed digit can still make a valid but
            // different report. A crash or a run without end is what would fail here.
            runReport(d, records);
            ++ran;
        }
    }
    // Both outcomes must occur, or the loop would have tried only one of the two paths.
    EXPECT_GT(refused, 0);
    EXPECT_GT(ran, 0);
}

// The loader's answers for a report that is not there to run.
TEST(ReportDefinition, LoadingFromTheDataFolder) {
    testing::TempDir dir;
    PosixFileSystem files;
    std::string message;
    // Four characters are within the length limit, so it is the characters themselves that are
    // refused.
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "../X", message));
    EXPECT_EQ(message, "\"../X\" is not a report name (1 to 8 characters)");
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "STOCK", message));
    EXPECT_EQ(message, "There is no report template STOCK.RPT in the data folder");
    // From here each step adds or replaces a file, so the order matters. A title file without a
    // template is enough to get this answer instead of the missing template one.
    dir.write("KV0RP07.TTL", "Labour report\r\nKV0RP07\r\n2\r\n");
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "KV0RP07", message));
    EXPECT_EQ(message, "KV0RP07 is a pre-packaged report program, which this suite does not run");
    dir.write("STOCK.RPT", encodeTemplate(oneCell("D43")));
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "STOCK", message));
    EXPECT_EQ(message, "STOCK has not been compiled: compile it in the report writer");
    // Where a cut at 300 bytes falls depends on the compiled text, so only the start of the
    // message is compared, up to the line number.
    dir.write("stock.pre", compiledText(oneCell("D43")).substr(0, 300));
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "STOCK", message));
    EXPECT_EQ(message.find("The compiled report STOCK.PRE is damaged (line "), 0u) << message;
    dir.write("stock.pre", compiledText(oneCell("D43")));
    EXPECT_TRUE(loadReportDefinition(files, dir.path(), "stock", message)) << message;
    // The compiled file is still the good one from the step before, so the refusal comes from the
    // template.
    dir.write("STOCK.RPT", "A1\r\n");
    EXPECT_FALSE(loadReportDefinition(files, dir.path(), "STOCK", message));
    EXPECT_EQ(message, "The report template STOCK.RPT contains errors");
}

// A template changed after its compile (its compile never ran, or the files came in
// apart) would print the old cells under the new headers: the compiled file must be what
// the compiler makes of the template; only the printer texts of the compile may differ.
TEST(ReportDefinition, ACompiledFileThatIsNotItsTemplatesIsRefused) {
    testing::TempDir dir;
    PosixFileSystem files;
    ReportTemplate compiled = oneCell("D43*2");
    dir.write("STOCK.PRE", compiledText(compiled, ""));
    std::string message;
    dir.write("STOCK.RPT", encodeTemplate(compiled));
    EXPECT_TRUE(loadReportDefinition(files, dir.path(), "STOCK", message)) << message;
    // Text at column 90 takes the report past 80 columns, where printer codes go around it. The
    // loader is not told which codes were used, yet must accept the file.
    ReportTemplate wide = compiled;
    wide.writeText(0, 90, "X");
    dir.write("STOCK.PRE", compiledText(wide, "<S>{R}"));
    dir.write("STOCK.RPT", encodeTemplate(wide));
    EXPECT_TRUE(loadReportDefinition(files, dir.path(), "STOCK", message)) << message;

    // The compiled file now stays fixed while the template changes under it.
    dir.write("STOCK.PRE", compiledText(compiled, ""));
    static const struct {
        const char* what;
        void (*change)(ReportTemplate&);
    } changes[] = {
        {"formula", [](ReportTemplate& t) { t.cells[0].formula = "D43*3"; }},
        {"format", [](ReportTemplate& t) { t.control.format = "C"; }},
        {"condition", [](ReportTemplate& t) { t.control.printIf = "D43>1"; }},
        {"sort", [](ReportTemplate& t) { t.control.primarySortKey = "D01"; }},
        {"text", [](ReportTemplate& t) { t.writeText(2, 30, "EACH"); }},
        {"a cell added", [](ReportTemplate& t) {
             t.cells[1] = numericCell("N", 3, 0, false, false, "D43");
             t.placeCell(1, 20);
         }},
    };
    for (const auto& c : changes) {
        // Each change starts from the template the compiled file was made of, so it is the sole
        // difference: D43*3 against D43*2 is already enough to refuse the report.
        ReportTemplate changed = compiled;
        c.change(changed);
        dir.write("STOCK.RPT", encodeTemplate(changed));
        EXPECT_FALSE(loadReportDefinition(files, dir.path(), "STOCK", message)) << c.what;
        EXPECT_EQ(message, "STOCK.PRE does not match its template: compile STOCK again in the report writer") << c.what;
    }
}

}  // namespace
}  // namespace kv
