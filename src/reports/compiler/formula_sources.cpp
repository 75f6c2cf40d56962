#include "reports/compiler/formula_sources.h"

#include "reports/editor/formula_text.h"

namespace kv {

std::optional<FormulaSource> printCellFormula(const PrintCell& cell) {
    if (!cell.inUse() || !cell.isNumeric()) return std::nullopt;
    std::string text(formulaText(cell.formula));
    if (text.empty()) return std::nullopt;
    return FormulaSource{"", text};
}

std::optional<FormulaSource> storageCellFormula(const ReportTemplate& tpl, int index) {
    std::string formula = tpl.storageFormula(index);
    std::string text(formulaText(formula));
    if (text.empty()) return std::nullopt;
    // The prefix is the formula part's own first four characters ("RUN " of "RUN  D14"),
    // not those of the text already cut at its two spaces; the rest is cut as a formula.
    if (text.compare(0, 3, "RUN") == 0) {
        std::string_view rest = std::string_view(formula).substr(std::min<size_t>(4, formula.size()));
        return FormulaSource{formula.substr(0, 4), std::string(formulaText(rest))};
    }
    return FormulaSource{"", text};
}

std::optional<FormulaSource> printIfFormula(const ReportControl& control) {
    std::string text(formulaText(control.printIf));
    if (text.empty() || text.find("NONE") != std::string::npos) return std::nullopt;
    return FormulaSource{"", text};
}

}  // namespace kv
