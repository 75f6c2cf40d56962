#include "reports/compiler/template_check.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

PrintCell numericCell(const std::string& formula) { return {"N", "5", "2", "Y", "N", fitted(formula, 40)}; }
PrintCell alphaCell(const std::string& data) { return {"A", "10", fitted(data, 3), " ", " ", std::string(40, ' ')}; }

std::vector<std::string> checkPrintFormula(const std::string& formula, char code = '1') {
    ReportTemplate t = newTemplate(code, "");
    t.cells[0] = numericCell(formula);
    return checkTemplate(t, storeDictionary());
}

using Lines = std::vector<std::string>;
const std::string IllegalA = "Illegal data number error in print cell [A].";

TEST(TemplateCheck, DataNumbers) {
    const struct {
        const char* formula;
        Lines lines;
    } cases[] = {
        {"D12+D85*D1", {}},
        {"D12+D99", {IllegalA}},
        {"D86", {IllegalA}},  // D86 is not an inventory field
        {"D99*D98+TOT99", {IllegalA}},  // one line however many bad references
        {"TOT12+GRP12-ROC12", {}},
        {"TOT", {IllegalA}},
        {"GRP0", {IllegalA}},
        {"ROC*2", {IllegalA}},
        {"TOT 12", {}},  // blanks allowed before the number
        {"D12.5", {IllegalA}},
        // A "D" standing alone with 0 or no number names no data number.
        {"D0+1", {IllegalA}},
        {"D+1", {IllegalA}},
        {"D", {IllegalA}},
        {"D-3", {IllegalA}},
        // A "D" inside a word or a literal is no reference.
        {"D12>0 AND D13>0", {}},
        {"D12 IN 'DA D'", {}},
        {"DX+1", {}},
        // The whole field is checked, also after a pair of spaces; the word after the
        // spaces is no exponent of the number before them.
        {"D12+D13  D99", {IllegalA}},
        {"D12+D13  D14", {}},
        {"D12 E", {}},
        // Type mismatches are not reported: storage cells contain the letter S.
        {"STCA+1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(checkPrintFormula(c.formula), c.lines) << c.formula;
}

TEST(TemplateCheck, TablesFollowTheDataFileCode) {
    EXPECT_EQ(checkPrintFormula("D86+D98", '5'), Lines{});
    EXPECT_EQ(checkPrintFormula("D86", '7'), Lines{});
    EXPECT_EQ(checkPrintFormula("D87", '8'), Lines{IllegalA});
    EXPECT_EQ(checkPrintFormula("D58", '2'), Lines{});
    EXPECT_EQ(checkPrintFormula("D7", '4'), Lines{IllegalA});
    EXPECT_EQ(checkPrintFormula("D1", 'X'), Lines{IllegalA});  // no table: nothing is valid
}

TEST(TemplateCheck, StorageCells) {
    ReportTemplate t = newTemplate('1', "");
    t.setStorageFormula(0, "STCB+STCA");
    t.setStorageFormula(1, "STCA*2");
    t.setStorageFormula(2, "STC5+STCD");
    t.setStorageFormula(3, "(D5+D99");
    t.setStorageFormula(4, "");  // empty cells are not checked
    t.cells[0] = numericCell("STCZ+STCY");  // a print cell may use any storage cell
    t.cells[1] = numericCell("STC1");
    EXPECT_EQ(checkTemplate(t, storeDictionary()),
              (Lines{
                  "Illegal storage cell error in print cell [B].",
                  "Storage cell out of sequence error in storage cell [A].",
                  "Illegal storage cell error in storage cell [C].",
                  "Storage cell out of sequence error in storage cell [C].",
                  "Illegal data number error in storage cell [D].",
                  "Parenthesis out of balance error in storage cell [D].",
              }));
}

TEST(TemplateCheck, TranslationErrorsThatWouldCutAFormulaShort) {
    ReportTemplate t = newTemplate('3', "");
    t.cells[2] = numericCell("(D9+D10))");
    t.cells[3] = numericCell("D1 IN 'AB");
    t.cells[4] = alphaCell("D55");
    t.cells[5] = alphaCell("D56");
    t.setStorageFormula(0, "RUN 'X");
    t.control.printIf = fitted("D3>(2", 50);
    EXPECT_EQ(checkTemplate(t, storeDictionary()),
              (Lines{
                  "Parenthesis out of balance error in print cell [C].",
                  "Missing quotation error in print cell [D].",
                  "Illegal data number error in print cell [F].",
                  "Missing quotation error in storage cell [A].",
                  "Parenthesis out of balance error in print if condition.",
              }));
}

TEST(TemplateCheck, ThePrintIfConditionsReferencesAreNotChecked) {
    ReportTemplate t = newTemplate('1', "");
    t.control.printIf = fitted("D99>TOT0", 50);
    t.control.groupDataNumber = "D99";
    EXPECT_EQ(checkTemplate(t, storeDictionary()), Lines{});
}

}  // namespace
}  // namespace kv
