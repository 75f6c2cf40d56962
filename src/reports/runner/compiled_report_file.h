// The compiled report file "name.PRE" read back into what the runner executes: the used
// data numbers with their sequence letters and types, the group and sort data numbers,
// the printer texts, the present and total-line cells, the line order of the format line,
// the pictures and text segments, every compiled formula as its operation triples and the
// two constant tables. Reading checks the file's shape line by line, so a damaged file is
// refused whole with the line that is wrong.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One operand of a triple: its five-character code, decoded.
struct Operand {
    enum class Kind { Temporary, Data, AlphaData, Storage, GroupTotal, ReportTotal, Text, Number };
    Kind kind = Kind::Number;
    int index = 0;         // t, k, n: the number after the kind's base code
    bool negated = false;  // the code began with "-"
};

struct Triple {
    char op = '+';  // "*", "/", "+", ">", "<", "=", "~", "$", "%", "&", "?" or "#"
    Operand left, right;
};

using CompiledFormula = std::vector<Triple>;

struct CompiledReport {
    std::array<bool, 100> used{};        // data number n is used (1..99)
    std::string keywordFlags;            // "TOT", "GRP", "CRT", "CRG", "ROC", "ROP": "0"/"1"
    std::array<int, 100> sequence{};     // data number n -> its sequence number k, 0 unused
    std::vector<int> dataNumberOf;       // k -> n; entry 0 unused
    std::array<char, 100> type{};        // dictionary type letter of used n, '0' otherwise
    int groupDataNumber = 0;
    int primarySort = 0;
    int secondarySort = 0;
    std::string setUpText;               // line 9: printer codes (read back), or "S" and the width
    std::string resetText;               // line 10
    std::array<int, 26> cellSequence{};  // slot -> its number among the present cells, 0 none
    std::array<int, 26> totalSequence{}; // slot -> its number among the total-line cells
    std::vector<int> lineOrder;          // present-cell slots in the order of the format line
    std::vector<std::string> pictures;   // picture of present cell 1..p (index 0 = cell 1)
    std::vector<std::string> segments;   // text segments 1..p + 1
    int width = 0;
    std::array<std::optional<CompiledFormula>, 26> printFormulas;
    std::array<std::optional<CompiledFormula>, 26> storageFormulas;
    std::array<std::string, 26> storagePrefixes;  // "RUN " and the like; empty for most
    std::optional<CompiledFormula> printIf;
    std::vector<double> numbers;         // numeric constants 1..m (index 0 = constant 1)
    std::vector<std::string> strings;    // string constants 1..s

    int presentCells() const { return static_cast<int>(pictures.size()); }
    // A report of 80 columns or more: lines 9 and 10 hold printer codes to send around it
    // (a narrower one has "S" and its width there, which is no printer code).
    bool wide() const { return width >= 80; }
};

// Reads the bytes of a compiled report file. Returns nothing and sets `error` to a line
// an operator can act on ("line 12: ...") when the file is not what the compiler writes.
std::optional<CompiledReport> readCompiledReport(std::string_view bytes, std::string& error);

}  // namespace kv
