// The check of a template before it is compiled: every reference in its print cells and
// storage cells must name a data number of the report's data file or an earlier storage
// cell, and every formula must translate whole (parentheses in balance, quotes in pairs).
#pragma once

#include <string>
#include <vector>

#include "reports/compiler/data_dictionary.h"
#include "reports/editor/report_template.h"

namespace kv {

// The error lines of the template, print cells A to Z, then storage cells A to Z, then
// the print-if condition; per cell at most one line per message, in the order "Illegal
// data number", "Illegal storage cell", "Storage cell out of sequence", "Parenthesis out
// of balance", "Missing quotation". Each line is the message, then " error in print cell
// [X]." or " error in storage cell [X]." (" error in print if condition." for the
// condition, which only the translation checks). No lines: the template may be compiled.
std::vector<std::string> checkTemplate(const ReportTemplate& tpl, const ReportDictionary& dictionary);

}  // namespace kv
