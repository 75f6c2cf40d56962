/*
 * Selects the financial table, replaces the orientation character and range-checks figure numbers.
 */
#include "store/financial_day.h"

#include "platform/run_error.h"

namespace kv {

const FieldTable& FinancialDay::layout() { return fieldTableFor(DataFileCode::Financial); }

// Reads and rewrites the whole field so its other characters are kept.
void FinancialDay::setPostingOrientation(char c) {
    std::string field = record_.text(90);
    field[1] = c;
    record_.setText(90, field);
}

int FinancialDay::checkedFigure(int n) {
    if (n < 1 || n > 85) throw RunError(failure::IllegalFunctionCall, "financial figure " + std::to_string(n));
    return n;
}

}  // namespace kv
