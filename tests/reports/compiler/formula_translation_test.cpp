#include "reports/compiler/formula_translation.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

// Data numbers used by the report, numbered in ascending order; `alpha` are of type "A".
DataNumberUse useOf(std::initializer_list<int> used, std::initializer_list<int> alpha = {}) {
    DataNumberUse use;
    std::vector<int> sorted(used);
    std::sort(sorted.begin(), sorted.end());
    int k = 0;
    for (int n : sorted) {
        use.sequence[static_cast<size_t>(n)] = ++k;
        use.type[static_cast<size_t>(n)] = 'S';
    }
    for (int n : alpha) use.type[static_cast<size_t>(n)] = 'A';
    return use;
}

struct Case {
    const char* formula;
    DataNumberUse use;
    std::vector<std::string> triples;
    std::vector<float> numbers;
    std::vector<std::string> strings = {};
    int error = 0;
};

void expectTranslation(const Case& c) {
    ConstantTables constants;
    Translation t = translateFormula(c.formula, c.use, constants);
    EXPECT_EQ(t.triples, c.triples) << c.formula;
    EXPECT_EQ(constants.numbers, c.numbers) << c.formula;
    EXPECT_EQ(constants.strings, c.strings) << c.formula;
    EXPECT_EQ(t.error, c.error) << c.formula;
}

TEST(FormulaTranslation, WorkedExamples) {
    const Case cases[] = {
        // Multiply D12 by D13 giving P1, then divide P1 by constant 1 (100).
        {"D12*D13/100", useOf({12, 13}), {"*0100101002", "/0000101601"}, {100}},
        // A single operand gets "+0" appended: one addition of the constant 0.
        {"D12", useOf({12}), {"+0100101601"}, {0}},
        // Only the text before the first pair of spaces counts.
        {"D12+D13  D14", useOf({12, 13, 14}), {"+0100101002"}, {}},
        // A subtraction is the addition of a negated operand.
        {"D12-D13", useOf({12, 13}), {"+01001-1002"}, {}},
        {"2*D5+1", useOf({5}), {"*0160101001", "+0000101602"}, {2, 1}},
        {"(D5+D6)*D7", useOf({5, 6, 7}), {"+0100101002", "*0000101003"}, {}},
        // With the used data numbers 5, 12 and 40, D12 is 01002 and TOT40 is 01403.
        {"D12+TOT40", useOf({5, 12, 40}), {"+0100201403"}, {}},
        {"GRP40*D5", useOf({5, 12, 40}), {"*0130301001"}, {}},
    };
    for (const auto& c : cases) expectTranslation(c);
}

TEST(FormulaTranslation, OperatorOrder) {
    const auto use = useOf({1, 2, 3, 4});
    const Case cases[] = {
        {"D1+D2*D3", use, {"*0100201003", "+0100100001"}, {}},
        // Of "*" and "/" the leftmost goes first.
        {"D1/D2*D3", use, {"/0100101002", "*0000101003"}, {}},
        {"D1>D2+D3", use, {"+0100201003", ">0100100001"}, {}},
        // "<" binds tighter than "=", both tighter than AND.
        {"D1=D2 AND D3<D4", use, {"<0100301004", "=0100101002", "&0000200001"}, {}},
        {"D1>=D2", use, {"$0100101002"}, {}},
        {"D1=>D2", use, {"$0100101002"}, {}},
        {"D1<=D2", use, {"%0100101002"}, {}},
        {"D1=<D2", use, {"%0100101002"}, {}},
        {"D1<>D2", use, {"~0100101002"}, {}},
        {"D1><D2", use, {"~0100101002"}, {}},
        {"D1>D2 OR D3<D4", use, {">0100101002", "<0100301004", "?0000100002"}, {}},
        // "=" is resolved before "~", "~" before "$": the leftmost of one level first.
        {"D1~D2=D3", use, {"=0100201003", "~0100100001"}, {}},
    };
    for (const auto& c : cases) expectTranslation(c);
}

TEST(FormulaTranslation, Signs) {
    const auto use = useOf({5, 6});
    const Case cases[] = {
        // A leading minus is an addition to an empty operand, the constant 0.
        {"-D5", use, {"+01601-1001"}, {0}},
        // a--b becomes a-1*-b.
        {"D5--D6", use, {"*01601-1002", "+0100100001"}, {-1}},
        {"D5*-3", use, {"*0100101601"}, {-3}},
        {"D5/-D6", use, {"/01001-1002"}, {}},
        // Blanks inside a number do not count.
        {"D5 - 3", use, {"+0100101601"}, {-3}},
        {"D5+-D6", use, {"+01001-1002"}, {}},
        // Beyond the first level a sign stays an addition of its own.
        {"D5>-3", use, {"+0160101602", ">0100100001"}, {0, -3}},
        {"1.5*D5", use, {"*0160101001"}, {1.5f}},
    };
    for (const auto& c : cases) expectTranslation(c);
}

TEST(FormulaTranslation, ParenthesesAndSingleOperands) {
    const auto use = useOf({5, 6, 7});
    const Case cases[] = {
        {"((D5+D6))*D7", use, {"+0100101002", "*0000101003"}, {}},
        {"D7*(D5-(D6+1))", use, {"+0100201601", "+01001-0001", "*0100300002"}, {1}},
        {"(D5)", use, {"+0100101601"}, {0}},
        {"-(D5+D6)", use, {"+0100101002", "+01601-0001"}, {0}},
        // Unbalanced: the translation stops with what it made so far.
        {"((D5+D6)", use, {"+0100101002"}, {}, {}, 1},
        {"D5+D6)", use, {}, {}, {}, 1},
        {")D5(", use, {}, {}, {}, 1},
        {"STCA", use, {"+0120101601"}, {0}, {}, 3},
        {"STCZ*D5", use, {"*0122601001"}, {}, {}, 3},
    };
    for (const auto& c : cases) expectTranslation(c);
}

TEST(FormulaTranslation, StringLiterals) {
    const auto use = useOf({5, 86}, {86});
    const Case cases[] = {
        // The literal becomes "S 1"; an alpha data number is coded by its own number.
        {"D86 IN 'ABC'", use, {"#0118601501"}, {}, {"ABC"}, 3},
        {"'A+B'='(C'", use, {"=0150101502"}, {}, {"A+B", "(C"}},
        {"'A'+'B'", use, {"+0150101502"}, {}, {"A", "B"}, 4},
        // An odd number of quotes stops at the missing quotation.
        {"D5+'AB", use, {}, {}, {}, 5},
        {"'X'=D86 AND 'Y", use, {}, {}, {"X", "X"}, 5},
    };
    for (const auto& c : cases) expectTranslation(c);
}

TEST(FormulaTranslation, SingleOperandSetsTheNumericTableBack) {
    ConstantTables constants{{7}, {}};
    Translation t = translateFormula("D5", useOf({5}), constants);
    EXPECT_EQ(t.text(), "+0100101602");
    EXPECT_EQ(constants.numbers, (std::vector<float>{7, 0}));
}

TEST(FormulaTranslation, ReferencesOutsideTheReportGetNoIndex) {
    // Data numbers that are not used (above 99, or 0) get sequence 0, never an index.
    const Case cases[] = {
        {"D150+D0", useOf({5}), {"+0100001000"}, {}},
        {"TOT150*GRP", useOf({5}), {"*0140001300"}, {}},
        // Keywords without an operand code of their own are read as constants.
        {"CRT5+ROC5", useOf({5}), {"+0160101602"}, {0, 0}},
        // Typed numbers too large for a code or a single are held to the largest.
        {"S99999999999999999999+P99999999999999999999", useOf({5}), {"+0999909999"}, {}, {}, 3},
        {"9E99*D5", useOf({5}), {"*0160101001"}, {std::numeric_limits<float>::max()}},
    };
    for (const auto& c : cases) expectTranslation(c);
}

// Whatever the operator typed, the translation ends and every triple is an operator and
// two five-character operand codes.
TEST(FormulaTranslation, AnyTextGivesWellFormedTriples) {
    const std::string alphabet = "D12STCABTOGRPCNIOR +-*/()<>='.9 0";
    const std::string operators = "*/+><=~$%&?#";
    unsigned seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    ConstantTables constants;
    for (int n = 0; n < 3000; ++n) {
        std::string formula;
        for (unsigned len = next() % 51; len > 0; --len) formula += alphabet[(next() >> 8) % alphabet.size()];
        Translation t = translateFormula(formula, useOf({1, 2, 12}), constants);
        for (const std::string& triple : t.triples) {
            ASSERT_EQ(triple.size(), 11u) << formula;
            EXPECT_NE(operators.find(triple[0]), std::string::npos) << formula;
            for (char sign : {triple[1], triple[6]}) EXPECT_TRUE(sign == '0' || sign == '-') << formula;
        }
        if (t.error != formula_error::Parenthesis && t.error != formula_error::Quotation) {
            EXPECT_FALSE(t.triples.empty()) << formula;
        }
    }
}

}  // namespace
}  // namespace kv
