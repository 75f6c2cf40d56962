#include "reports/compiler/formula_translation.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "common/rounding.h"
#include "reports/compiler/formula_number.h"
#include "reports/editor/formula_text.h"

namespace kv {
namespace {

constexpr std::string_view OperatorChars = "*/+=><~$%&?#";
// Resolved in this order after "*" and "/", which share the first level.
constexpr std::string_view LaterLevels = "+><=~$%&?#";
// The operators whose two operands may both be strings.
constexpr std::string_view StringComparisons = "><=~$%#";

bool isOperatorChar(char c) { return OperatorChars.find(c) != std::string_view::npos; }

// Replaces every occurrence, left to right, by a text of the same length.
void replaceEach(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Removes `drop` from every occurrence of `pair` (the drop character is pair[dropAt]),
// searching again from the start after each change, until none is left.
void dropFromEach(std::string& s, std::string_view pair, std::size_t dropAt) {
    for (std::size_t pos = s.find(pair); pos != std::string::npos; pos = s.find(pair)) s.erase(pos + dropAt, 1);
}

// Step "signs": afterwards a minus stands only in front of an operand, and every
// subtraction is the addition of a negated operand.
void normaliseSigns(std::string& e) {
    for (std::size_t pos = e.find("--"); pos != std::string::npos; pos = e.find("--", pos + 3))
        e.insert(pos + 1, "1*");
    dropFromEach(e, "+-", 0);
    for (std::size_t pos = e.find('-'); pos != std::string::npos; pos = e.find('-', pos + 2)) e.insert(pos, "+");
    dropFromEach(e, "*+", 1);
    dropFromEach(e, "/+", 1);
}

void rewriteWordOperators(std::string& e) {
    replaceEach(e, "AND", "&  ");
    replaceEach(e, "OR", "? ");
    replaceEach(e, "<>", "~ ");
    replaceEach(e, "><", "~ ");
    replaceEach(e, "=>", "$ ");
    replaceEach(e, ">=", "$ ");
    replaceEach(e, "=<", "% ");
    replaceEach(e, "<=", "% ");
    replaceEach(e, "IN", "# ");
}

// The position of the next operator to resolve: the leftmost "*" or "/", else the
// leftmost operator of the first later level present.
std::optional<std::size_t> nextOperator(const std::string& e) {
    std::size_t q = e.find_first_of("*/");
    if (q != std::string::npos) return q;
    for (char op : LaterLevels)
        if ((q = e.find(op)) != std::string::npos) return q;
    return std::nullopt;
}

std::string withoutChars(std::string_view text, std::string_view drop) {
    std::string out;
    for (char c : text)
        if (drop.find(c) == std::string_view::npos) out += c;
    return out;
}

// An operand names a data number, storage cell, total, group total, string constant,
// temporary or numeric constant when its letters (everything but "-", digits and blanks)
// are exactly the name of one of them; anything else is read as a numeric constant.
bool namesAnOperand(const std::string& letters) {
    if (letters == "D" || letters == "C" || letters == "S" || letters == "P" || letters == "TOT" ||
        letters == "GRP")
        return true;
    return letters.size() == 4 && letters.compare(0, 3, "STC") == 0 && letters[3] >= 'A' && letters[3] <= 'Z';
}

// The code is held to four digits before it becomes a whole number: a typed "S" or "P"
// with a number of twenty digits has no code, and must not overflow one.
std::string fiveCharacterCode(bool negated, double value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(std::clamp(value, 0.0, 9999.0)));
    return std::string(1, negated ? '-' : '0') + buf;
}

// A constant beyond the range of a single is the largest single of its sign, as BASIC
// gave on an overflow.
float toSingle(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -Largest, Largest));
}

class FlatExpression {
public:
    FlatExpression(const DataNumberUse& use, ConstantTables& constants, Translation& out, int& temporaries)
        : use_(use), constants_(constants), out_(out), temporaries_(temporaries) {}

    // Translates `e`; returns the operand it reduces to (the name of its result).
    std::string translate(std::string e) {
        e = " " + e + " ";
        rewriteWordOperators(e);
        normaliseSigns(e);
        while (auto q = nextOperator(e)) resolve(e, *q);
        auto first = e.find_first_not_of(' ');
        return first == std::string::npos ? "" : e.substr(first, e.find_last_not_of(' ') - first + 1);
    }

private:
    void resolve(std::string& e, std::size_t q) {
        std::size_t leftStart = 0;
        for (std::size_t i = q; i > 0; --i)
            if (isOperatorChar(e[i - 1])) {
                leftStart = i;
                break;
            }
        std::size_t rightEnd = q + 1;
        while (rightEnd < e.size() && !isOperatorChar(e[rightEnd])) ++rightEnd;
        std::string left = asOperand(e.substr(leftStart, q - leftStart));
        std::string right = asOperand(e.substr(q + 1, rightEnd - q - 1));
        char op = e[q];
        out_.triples.push_back(std::string(1, op) + operandCode(left) + operandCode(right));
        checkTypes(op, left, right);
        std::string result = "P" + std::to_string(++temporaries_);
        e = e.substr(0, leftStart) + result + e.substr(rightEnd);
    }

    // A numeric constant goes into the table and is referred to as "C" + its entry.
    std::string asOperand(const std::string& text) {
        std::string letters = withoutChars(text, "-0123456789 ");
        if (!letters.empty() && namesAnOperand(letters)) return text;
        float value = toSingle(formulaNumber(text));
        constants_.numbers.push_back(value == 0 ? 0.0f : value);
        return "C" + std::to_string(constants_.numbers.size());
    }

    void checkTypes(char op, const std::string& left, const std::string& right) {
        bool leftString = left.find('S') != std::string::npos;
        bool rightString = right.find('S') != std::string::npos;
        if (leftString != rightString)
            out_.error = formula_error::TypeMismatch;
        else if (leftString && StringComparisons.find(op) == std::string_view::npos)
            out_.error = formula_error::IllegalOperation;
    }

    std::string operandCode(const std::string& text) const {
        std::string body = withoutChars(text, " ");
        bool negated = body.find('-') != std::string::npos;
        body = withoutChars(body, "-");
        auto numberAfter = [&](std::size_t skip) { return formulaNumber(std::string_view(body).substr(skip)); };
        auto sequenceAfter = [&](std::size_t skip) {
            auto n = wholeNumberUpTo99(numberAfter(skip));
            return n ? use_.sequenceOf(*n) : 0;
        };
        double code = 0;
        if (body.compare(0, 3, "STC") == 0) {
            code = 1200 + (body.size() > 3 && body[3] >= 'A' && body[3] <= 'Z' ? body[3] - 'A' + 1 : 0);
        } else if (body.compare(0, 3, "TOT") == 0) {
            code = 1400 + sequenceAfter(3);
        } else if (body.compare(0, 3, "GRP") == 0) {
            code = 1300 + sequenceAfter(3);
        } else if (!body.empty() && body[0] == 'D') {
            auto n = wholeNumberUpTo99(numberAfter(1));
            code = (n && use_.isAlpha(*n)) ? 1100 + *n : 1000 + (n ? use_.sequenceOf(*n) : 0);
        } else if (!body.empty() && body[0] == 'S') {
            code = 1500 + integerPart(numberAfter(1));
        } else if (!body.empty() && body[0] == 'P') {
            code = integerPart(numberAfter(1));
        } else if (!body.empty() && body[0] == 'C') {
            code = 1600 + integerPart(numberAfter(1));
        }
        return fiveCharacterCode(negated, code);
    }

    const DataNumberUse& use_;
    ConstantTables& constants_;
    Translation& out_;
    int& temporaries_;
};

// Takes the string literals out of `s` into the string table; false on a lone quote.
bool replaceStringLiterals(std::string& s, ConstantTables& constants) {
    for (std::size_t open = s.find('\''); open != std::string::npos; open = s.find('\'')) {
        std::size_t close = s.find('\'', open + 1);
        if (close == std::string::npos) return false;
        constants.strings.push_back(s.substr(open + 1, close - open - 1));
        s.replace(open, close - open + 1, "S " + std::to_string(constants.strings.size()));
    }
    return true;
}

Translation translateOnce(std::string s, const DataNumberUse& use, ConstantTables& constants) {
    Translation out;
    int temporaries = 0;
    FlatExpression flat(use, constants, out, temporaries);
    s = " " + s + " ";
    if (!replaceStringLiterals(s, constants)) {
        out.error = formula_error::Quotation;
        return out;
    }
    while (true) {
        std::size_t close = s.find(')');
        std::size_t open = s.find('(');
        if (close == std::string::npos && open == std::string::npos) break;
        // One kind alone, or a ")" with no "(" before it: the parentheses do not pair up.
        std::size_t inner = close == std::string::npos ? std::string::npos : s.rfind('(', close);
        if (inner == std::string::npos) {
            out.error = formula_error::Parenthesis;
            return out;
        }
        std::string result = flat.translate(s.substr(inner + 1, close - inner - 1));
        s = s.substr(0, inner) + result + s.substr(close + 1);
    }
    flat.translate(s);
    return out;
}

}  // namespace

std::string Translation::text() const {
    std::string out;
    for (const auto& t : triples) out += t;
    return out;
}

Translation translateFormula(std::string_view formula, const DataNumberUse& use, ConstantTables& constants) {
    std::string text(formulaText(formula));
    std::size_t numbersBefore = constants.numbers.size();
    Translation out = translateOnce(text, use, constants);
    if (out.triples.empty()) {
        constants.numbers.resize(numbersBefore);
        out = translateOnce(text + "+0", use, constants);
    }
    return out;
}

}  // namespace kv
