#include "reports/compiler/template_check.h"

#include <array>
#include <optional>

#include "reports/compiler/formula_number.h"
#include "reports/compiler/formula_sources.h"
#include "reports/compiler/formula_translation.h"

namespace kv {
namespace {

enum Flag { IllegalDataNumber, IllegalStorageCell, OutOfSequence, Parenthesis, Quotation, FlagCount };

constexpr const char* Messages[FlagCount] = {
    "Illegal data number", "Illegal storage cell", "Storage cell out of sequence",
    "Parenthesis out of balance", "Missing quotation",
};

using Flags = std::array<bool, FlagCount>;
using ValidNumbers = std::array<bool, 100>;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool namesValidNumber(const ValidNumbers& valid, double value) {
    auto n = wholeNumberUpTo99(value);
    return n && valid[static_cast<size_t>(*n)];
}

// A "D" that stands as an operand of its own (not inside a word such as "AND", not a
// word of its own such as "DX", not inside a string literal) names a data number.
bool isBareDataReference(std::string_view text, std::size_t i, bool inLiteral) {
    if (inLiteral || (i > 0 && isLetter(text[i - 1]))) return false;
    return i + 1 >= text.size() || !isLetter(text[i + 1]);
}

// Whether the "D" at `i` is an illegal data number. A bare "D" must be followed (blanks
// allowed) by the digits of a valid data number: with 0, or with no number at all (as
// in "D+1", which the translation reads as D plus 1), it names none. Any other "D" counts
// only when a number of 1 or more follows it, which must then be valid.
bool illegalDataReference(std::string_view text, std::size_t i, bool inLiteral, const ValidNumbers& valid) {
    std::string_view rest = text.substr(i + 1);
    double v = formulaNumber(rest);
    if (isBareDataReference(text, i, inLiteral)) {
        std::size_t first = rest.find_first_not_of(' ');
        bool digitFollows = first != std::string_view::npos && rest[first] >= '0' && rest[first] <= '9';
        return !digitFollows || !namesValidNumber(valid, v);
    }
    return v >= 1 && !namesValidNumber(valid, v);
}

// The reference flags of one cell's text; `ownLetter` is the storage cell's letter (0 for
// a print cell, which may use any storage cell).
void checkReferences(std::string_view text, char ownLetter, const ValidNumbers& valid, Flags& flags) {
    bool inLiteral = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') inLiteral = !inLiteral;
        if (text[i] == 'D' && illegalDataReference(text, i, inLiteral, valid)) flags[IllegalDataNumber] = true;
        std::string_view piece = text.substr(i, 3);
        if (piece == "TOT" || piece == "GRP" || piece == "ROC") {
            if (!namesValidNumber(valid, formulaNumber(text.substr(i + 3)))) flags[IllegalDataNumber] = true;
        } else if (piece == "STC") {
            char letter = i + 3 < text.size() ? text[i + 3] : ' ';
            if (letter < 'A' || letter > 'Z')
                flags[IllegalStorageCell] = true;
            else if (ownLetter != 0 && letter >= ownLetter)
                flags[OutOfSequence] = true;
        }
    }
}

void checkTranslation(const std::optional<FormulaSource>& source, Flags& flags) {
    if (!source) return;
    ConstantTables scratch;
    int error = translateFormula(source->text, DataNumberUse{}, scratch).error;
    if (error == formula_error::Parenthesis) flags[Parenthesis] = true;
    if (error == formula_error::Quotation) flags[Quotation] = true;
}

void addLines(const Flags& flags, const std::string& where, std::vector<std::string>& lines) {
    for (int f = 0; f < FlagCount; ++f)
        if (flags[static_cast<size_t>(f)]) lines.push_back(std::string(Messages[f]) + " error in " + where + ".");
}

std::string cellName(const char* kind, int index) { return std::string(kind) + " [" + cellLetter(index) + "]"; }

}  // namespace

std::vector<std::string> checkTemplate(const ReportTemplate& tpl, const ReportDictionary& dictionary) {
    ValidNumbers valid{};
    for (int n : dictionary.dataNumbers(dictionaryTableFor(tpl.dataFileCode)))
        if (n >= 1 && n <= 99) valid[static_cast<size_t>(n)] = true;

    std::vector<std::string> lines;
    for (int i = 0; i < TemplateCells; ++i) {
        const PrintCell& cell = tpl.cells[static_cast<size_t>(i)];
        if (!cell.inUse()) continue;
        Flags flags{};
        checkReferences(cell.isAlpha() ? cell.data : cell.formula, 0, valid, flags);
        checkTranslation(printCellFormula(cell), flags);
        addLines(flags, cellName("print cell", i), lines);
    }
    for (int i = 0; i < TemplateCells; ++i) {
        if (tpl.storageEmpty(i)) continue;
        Flags flags{};
        checkReferences(tpl.storageFormula(i), cellLetter(i), valid, flags);
        checkTranslation(storageCellFormula(tpl, i), flags);
        addLines(flags, cellName("storage cell", i), lines);
    }
    Flags flags{};
    checkTranslation(printIfFormula(tpl.control), flags);
    addLines(flags, "print if condition", lines);
    return lines;
}

}  // namespace kv
