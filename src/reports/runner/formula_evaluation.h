// Evaluating one compiled formula: its triples in order, each result a temporary that
// later triples read, the last one the formula's value. The operands come from the
// current record, the storage cells worked out so far, the group and report totals and
// the report's constants, all held in a FormulaScope that the report run fills.
#pragma once

#include <array>
#include <vector>

#include "reports/runner/compiled_report_file.h"
#include "reports/runner/report_value.h"

namespace kv {

// What the operands of the current record read; the vectors belong to the caller.
struct FormulaScope {
    const CompiledReport* report = nullptr;
    const std::vector<ReportValue>* data = nullptr;    // by sequence number k (entry 0 unused)
    const std::vector<ReportValue>* fields = nullptr;  // values of the fields `fieldIndex` lists
    const std::array<int, 100>* fieldIndex = nullptr;  // data number n -> index + 1 in `fields`, 0 none
    std::array<ReportValue, 26> storage;               // storage cells A to Z of this record
    const std::vector<double>* groupTotals = nullptr;  // by sequence number k
    const std::vector<double>* reportTotals = nullptr; // by sequence number k
};

struct FormulaResult {
    ReportValue value;
    bool dividedByZero = false;  // a division by zero gave 0 somewhere in the formula
};

// The value of `formula` in `scope`. Rules the file leaves to the runner:
// - "/" by 0 gives 0 and marks the result;
// - ">", "<", "=", "~", "$", "%" compare two texts as texts (trailing blanks dropped),
//   anything else as numbers; true is 1, false 0. "&" and "?" take any value other than
//   0 as true. "#" is true when the first character of the left text occurs in the right;
// - "+" of two texts joins them; a text plus the number 0 stays the text (a formula of
//   one text operand is compiled so); every other arithmetic takes numbers.
// Operand references out of range (the file was checked before) read as 0.
FormulaResult evaluateFormula(const CompiledFormula& formula, const FormulaScope& scope);

// The order of two values as the comparisons see it: texts as texts (trailing blanks
// dropped, byte by byte), anything else as numbers. -1, 0 or 1.
int compareValues(const ReportValue& a, const ReportValue& b);

// The operand's value with its minus sign applied.
ReportValue operandValue(const Operand& operand, const std::vector<ReportValue>& temporaries,
                         const FormulaScope& scope);

}  // namespace kv
