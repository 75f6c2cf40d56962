// Which text of a template each compiled formula comes from: the formula of a numeric
// print cell, the formula part of a storage cell (with its "RUN" prefix apart) and the
// print-if condition. The check and the compiled file take them from here alike.
#pragma once

#include <optional>
#include <string>

#include "reports/editor/report_template.h"

namespace kv {

struct FormulaSource {
    std::string prefix;  // written in front of the compiled formula ("RUN " and the like)
    std::string text;    // the text to translate
};

// A print cell in use of type "D", "P" or "N" whose formula is not empty.
std::optional<FormulaSource> printCellFormula(const PrintCell& cell);
// A storage cell whose formula is not empty; a formula beginning with "RUN" keeps its
// first four characters as the prefix and the rest is translated.
std::optional<FormulaSource> storageCellFormula(const ReportTemplate& tpl, int index);
// The print-if condition unless it is empty or holds "NONE".
std::optional<FormulaSource> printIfFormula(const ReportControl& control);

}  // namespace kv
