// The translation of one formula into operation triples: string literals and numeric
// constants go into the report's two constant tables, parentheses are resolved innermost
// first, and each flat expression is resolved operator by operator in binding order,
// every result becoming a temporary P1, P2, ... that later operations use.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Translation error codes.
namespace formula_error {
inline constexpr int None = 0;
inline constexpr int Parenthesis = 1;   // "Parenthesis out of balance"
inline constexpr int TypeMismatch = 3;  // "Data type mismatch"
inline constexpr int IllegalOperation = 4;  // "Illegal operation"
inline constexpr int Quotation = 5;     // "Missing quotation"
}  // namespace formula_error

// The constant tables of one compiled report; they grow over all its formulas.
struct ConstantTables {
    std::vector<float> numbers;
    std::vector<std::string> strings;
};

// What the operand codes need to know of the report: the sequence number k of every used
// data number (0 when not used) and its dictionary type letter (0 when none).
struct DataNumberUse {
    std::array<int, 100> sequence{};
    std::array<char, 100> type{};

    int sequenceOf(int n) const { return n >= 1 && n <= 99 ? sequence[static_cast<size_t>(n)] : 0; }
    bool isAlpha(int n) const { return n >= 1 && n <= 99 && type[static_cast<size_t>(n)] == 'A'; }
};

struct Translation {
    std::vector<std::string> triples;  // 11 characters each: operator, left code, right code
    int error = formula_error::None;

    // The compiled formula: the triples one after the other.
    std::string text() const;
};

// Translates `formula` (only the text before its first pair of spaces counts). A formula
// that yields no triple is translated again with "+0" appended, the numeric constant
// table set back first. Errors 1 and 5 end the translation with the triples made so far.
Translation translateFormula(std::string_view formula, const DataNumberUse& use, ConstantTables& constants);

}  // namespace kv
