/*
 * Works through a compiled formula as a flat list of operations, without jumps or nesting. For
 * each triple, evaluateFormula fetches both operands through operandValue, combines them in apply
 * and appends the result to the temporaries, where later triples find it by position. Fetching
 * never fails: a reference that leads nowhere yields a default value or an empty text. The scope
 * is only read, so the caller has to store a storage cell's result there before a formula that
 * uses it is evaluated.
 */
#include "reports/runner/formula_evaluation.h"

#include "common/blank_trim.h"
#include "common/number_style.h"

namespace kv {
namespace {

// Gives a null pointer for an absent vector, a negative index or one past the end, so callers can
// subtract 1 from an index without checking it first.
template <class T>
const T* at(const std::vector<T>* v, int index) {
    return v && index >= 0 && static_cast<std::size_t>(index) < v->size() ? &(*v)[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

template <class T>
const T* at(const std::vector<T>& v, int index) {
    return at(&v, index);
}

// Temporaries and constants are numbered from 1 and lose 1 here; data and totals use k directly
// because their entry 0 is unused. `report` must be set even for a formula without constants.
ReportValue plainOperand(const Operand& o, const std::vector<ReportValue>& temporaries, const FormulaScope& s) {
    const CompiledReport& r = *s.report;
    switch (o.kind) {
        case Operand::Kind::Temporary:
            if (auto v = at(temporaries, o.index - 1)) return *v;
            return {};
        case Operand::Kind::Data:
            if (auto v = at(s.data, o.index)) return *v;
            return {};
        case Operand::Kind::AlphaData:
            // Goes through two tables: if `fieldIndex` holds 3 for data number 12, the value is
            // `fields[2]`. An entry of 0 becomes -1, which finds nothing and gives the empty text.
            if (s.fieldIndex && o.index >= 1 && o.index <= 99)
                if (auto v = at(s.fields, (*s.fieldIndex)[static_cast<std::size_t>(o.index)] - 1)) return *v;
            return ReportValue::text("");
        case Operand::Kind::Storage:
            return o.index >= 1 && o.index <= 26 ? s.storage[static_cast<std::size_t>(o.index - 1)] : ReportValue{};
        case Operand::Kind::GroupTotal:
            if (auto v = at(s.groupTotals, o.index)) return *v;
            return {};
        case Operand::Kind::ReportTotal:
            if (auto v = at(s.reportTotals, o.index)) return *v;
            return {};
        case Operand::Kind::Text:
            if (auto v = at(r.strings, o.index - 1)) return ReportValue::text(*v);
            return ReportValue::text("");
        case Operand::Kind::Number:
            if (auto v = at(r.numbers, o.index - 1)) return *v;
            return {};
    }
    return {};
}

bool truth(const ReportValue& v) { return v.number() != 0; }

// The text of a value for "#": a number as the suite writes it without a picture, its
// sign position left out.
std::string asText(const ReportValue& v) {
    return v.isText() ? v.textValue() : std::string(trimBlanks(numberText(v.number())));
}

}  // namespace

int compareValues(const ReportValue& a, const ReportValue& b) {
    if (a.isText() && b.isText()) {
        int c = a.trimmedText().compare(b.trimmedText());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // A text compared with a number lands here and counts by its numeric value.
    double x = a.number(), y = b.number();
    return x < y ? -1 : x > y ? 1 : 0;
}

namespace {

ReportValue add(const ReportValue& a, const ReportValue& b) {
    // The left text loses its trailing blanks and the right keeps its own: "AB  " and "CD " join
    // to "ABCD ".
    if (a.isText() && b.isText()) return ReportValue::text(std::string(a.trimmedText()) + b.textValue());
    // Both being texts is already dealt with, so the other side is a number here. Without these
    // two lines, a formula of one text operand would turn into a number.
    if (a.isText() && b.number() == 0) return a;
    if (b.isText() && a.number() == 0) return b;
    return a.number() + b.number();
}

ReportValue apply(char op, const ReportValue& a, const ReportValue& b, bool& dividedByZero) {
    switch (op) {
        case '*': return a.number() * b.number();
        case '/':
            if (b.number() == 0) {
                // Set here and never cleared, so one division by zero marks the whole formula even
                // when later triples go on from the 0.
                dividedByZero = true;
                return 0.0;
            }
            return a.number() / b.number();
        case '+': return add(a, b);
        case '>': return compareValues(a, b) > 0 ? 1.0 : 0.0;
        case '<': return compareValues(a, b) < 0 ? 1.0 : 0.0;
        case '=': return compareValues(a, b) == 0 ? 1.0 : 0.0;
        case '~': return compareValues(a, b) != 0 ? 1.0 : 0.0;
        case '$': return compareValues(a, b) >= 0 ? 1.0 : 0.0;
        case '%': return compareValues(a, b) <= 0 ? 1.0 : 0.0;
        // Both sides were worked out by earlier triples, so nothing is skipped when the left one
        // is false.
        case '&': return truth(a) && truth(b) ? 1.0 : 0.0;
        case '?': return truth(a) || truth(b) ? 1.0 : 0.0;
        case '#': {
            std::string left = asText(a);
            // The number 12 on the left becomes "12" and looks for "1", so it matches "A1" but not
            // "A2". An empty left text never matches.
            return !left.empty() && asText(b).find(left[0]) != std::string::npos ? 1.0 : 0.0;
        }
    }
    return 0.0;
}

}  // namespace

ReportValue operandValue(const Operand& operand, const std::vector<ReportValue>& temporaries,
                         const FormulaScope& scope) {
    ReportValue v = plainOperand(operand, temporaries, scope);
    if (!operand.negated) return v;
    // The minus turns a text into a number as well; without it the text passes through unchanged.
    return -v.number();
}

FormulaResult evaluateFormula(const CompiledFormula& formula, const FormulaScope& scope) {
    FormulaResult out;
    std::vector<ReportValue> temporaries;
    temporaries.reserve(formula.size());
    for (const Triple& t : formula) {
        ReportValue left = operandValue(t.left, temporaries, scope);
        ReportValue right = operandValue(t.right, temporaries, scope);
        // Appended after both operands are read, so triple 1 becomes temporary 1 for triple 2
        // onwards. A triple that names itself or a later one finds no entry yet and reads the
        // default value.
        temporaries.push_back(apply(t.op, left, right, out.dividedByZero));
    }
    // A formula without triples leaves the default value.
    if (!temporaries.empty()) out.value = std::move(temporaries.back());
    return out;
}

}  // namespace kv
