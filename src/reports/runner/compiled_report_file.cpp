/*
 * Splits the bytes of a compiled report into lines and turns them into a CompiledReport, or names
 * the line that stopped it. One Reader moves forward through the lines with a single shared
 * position, and its read method chains the sections with &&, so the first failure ends the reading
 * and its message is the one reported. Later sections depend on earlier ones: the number of
 * present cells decides how many picture and segment lines follow, and the width decides whether
 * the printer texts are decoded. The free functions decode single numbers, operands and formulas
 * and know nothing of line numbers; the Reader adds those.
 */
#include "reports/runner/compiled_report_file.h"

#include <charconv>

#include "common/blank_trim.h"
#include "reports/compiler/printer_text_line.h"

namespace kv {
namespace {

// Stands in a 26-character slot line where the slot has no cell.
constexpr char NoPart = '\x02';
// The operators a triple may carry. The evaluator's switch has a case for each, so a new operator
// has to be added in both places.
constexpr std::string_view Operators = "*/+><=~$%&?#";

// The file's lines, split at CR LF; a last line without its line end is still a line.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // A CR LF at the very end adds no empty line, because nothing is left to loop over: "a", CR
    // LF, CR LF, "end" gives "a", "" and "end", with or without a final CR LF. A lone LF stays
    // inside its line.
    while (!bytes.empty()) {
        std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes);
            break;
        }
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

// A number the compiler wrote with picture "##" or with a leading blank.
std::optional<int> smallNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int value = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits after the leading blanks: " 7" gives 7, while "7 ", "-1", an
    // empty line and a value too large for an int give nothing.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Decodes a sign place and four digits. "01203" is 1203, so kind 2 of the table (Storage) with
// index 3; "-0012" is temporary 12, negated. The values 0 and 1700 upwards belong to no kind and
// are refused.
std::optional<Operand> operand(std::string_view code) {
    if (code.size() != 5 || (code[0] != '0' && code[0] != '-')) return std::nullopt;
    int v = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    Operand o;
    o.negated = code[0] == '-';
    // The order is the code: entry 0 serves 1000 to 1099, entry 1 serves 1100 to 1199 and so on,
    // so entries must not be rearranged along with the enum.
    static constexpr Operand::Kind kinds[] = {Operand::Kind::Data,        Operand::Kind::AlphaData,
                                              Operand::Kind::Storage,     Operand::Kind::GroupTotal,
                                              Operand::Kind::ReportTotal, Operand::Kind::Text,
                                              Operand::Kind::Number};
    if (v >= 1 && v <= 999) {
        o.kind = Operand::Kind::Temporary;
        o.index = v;
    } else if (v >= 1000 && v < 1700) {
        o.kind = kinds[(v - 1000) / 100];
        // The index can be 0 to 99 whatever the kind; whether such an entry exists is settled when
        // the operand is evaluated.
        o.index = v % 100;
    } else {
        return std::nullopt;
    }
    return o;
}

// A compiled formula: its triples one after the other, then one space (`trailing`).
std::optional<CompiledFormula> formula(std::string_view text, bool trailing) {
    if (trailing) {
        if (text.empty() || text.back() != ' ') return std::nullopt;
        text.remove_suffix(1);
    }
    // A triple takes 11 characters, one operator and two operands of five. Two triples with the
    // trailing space make 23 characters, 22 once the space is gone. A formula without triples is
    // refused.
    if (text.empty() || text.size() % 11 != 0) return std::nullopt;
    CompiledFormula out;
    for (std::size_t i = 0; i < text.size(); i += 11) {
        Triple t;
        t.op = text[i];
        auto left = operand(text.substr(i + 1, 5));
        auto right = operand(text.substr(i + 6, 5));
        if (Operators.find(t.op) == std::string_view::npos || !left || !right) return std::nullopt;
        t.left = *left;
        t.right = *right;
        out.push_back(t);
    }
    return out;
}

// Reads the lines in file order; each step names the line it reads in an error.
class Reader {
public:
    explicit Reader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Refuses the file at the line read last, or at line `line`.
    bool fail(const std::string& what) { return failAt(at_, what); }
    // Returns false so that a check can report and leave in one statement.
    bool failAt(std::size_t line, const std::string& what) {
        error_ = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    const std::string& error() const { return error_; }

    // The next line, or nothing when the file has ended.
    const std::string* next() {
        if (at_ >= lines_.size()) {
            ++at_;
            return nullptr;
        }
        return &lines_[at_++];
    }

    // Takes one line as a number from `low` to `high`, both included; `out` is untouched on
    // failure.
    bool number(int& out, int low, int high) {
        const std::string* line = next();
        if (!line) return fail("the file ends too early");
        auto v = smallNumber(*line);
        if (!v || *v < low || *v > high) return fail("a number " + std::to_string(low) + " to " + std::to_string(high) + " was expected");
        out = *v;
        return true;
    }

    bool fixed(std::string& out, std::size_t length) {
        const std::string* line = next();
        if (!line) return fail("the file ends too early");
        if (line->size() != length) return fail(std::to_string(length) + " characters were expected");
        out = *line;
        return true;
    }

    // The order follows the file except for printerCodes, which rereads texts stored earlier and
    // must come after formatLine has set the width.
    bool read(CompiledReport& r) {
        return dataNumbers(r) && number(r.groupDataNumber, 0, 99) && number(r.primarySort, 0, 99) &&
               number(r.secondarySort, 0, 99) && printerTexts(r) && cells(r) && formatLine(r) && formulas(r) &&
               constants(r) && printerCodes(r);
    }

private:
    bool dataNumbers(CompiledReport& r) {
        std::string used, sequences, types;
        int count = 0;
        if (!fixed(used, 99) || !fixed(r.keywordFlags, 6) || !fixed(sequences, 99) || !number(count, 0, 99) ||
            !fixed(types, 99))
            return false;
        r.dataNumberOf.assign(static_cast<size_t>(count) + 1, 0);
        int seen = 0;
        for (std::size_t n = 1; n <= 99; ++n) {
            char u = used[n - 1], s = sequences[n - 1], t = types[n - 1];
            if (u != '0' && u != '1') return failAt(1, "holds something other than 0 and 1");
            // Set before the skip, so an unused data number has type '0' whatever the type line
            // holds for it.
            r.type[n] = '0';
            if (u == '0') continue;
            // The letter 'a' is code 97 and gives 1, 'c' gives 3. Counts above 31 go past the
            // ASCII range, up to code 195 for 99, hence the unsigned char.
            int k = static_cast<unsigned char>(s) - 96;
            if (k < 1 || k > count) return failAt(3, "the sequence letter of D" + std::to_string(n) + " is out of range");
            if (r.dataNumberOf[static_cast<size_t>(k)] != 0) return failAt(3, "two data numbers share a letter");
            r.used[n] = true;
            r.sequence[n] = k;
            r.dataNumberOf[static_cast<size_t>(k)] = static_cast<int>(n);
            r.type[n] = t;
            ++seen;
        }
        // With letters in range and none shared, equal counts mean that every k from 1 to `count`
        // has its data number, so `dataNumberOf` has no gaps.
        if (seen != count) return failAt(4, "the count of data numbers does not match line 1");
        return true;
    }

    // Stores both lines raw, since the width that tells how to read them comes much later in the
    // file.
    bool printerTexts(CompiledReport& r) {
        const std::string* setUp = next();
        const std::string* reset = next();
        if (!setUp || !reset) return fail("the file ends too early");
        r.setUpText = *setUp;
        r.resetText = *reset;
        return true;
    }

    // Once the width is known: a wide report's lines 9 and 10 as the codes they hold (a
    // narrow one's "S" and width are no printer codes and are never sent).
    bool printerCodes(CompiledReport& r) {
        if (!r.wide()) return true;
        auto setUp = printerTextOfLine(r.setUpText);
        if (!setUp) return failAt(9, "the printer set-up text is damaged");
        auto reset = printerTextOfLine(r.resetText);
        if (!reset) return failAt(10, "the printer reset text is damaged");
        r.setUpText = *setUp;
        r.resetText = *reset;
        return true;
    }

    // Lines 11 to 14: which slots are present and which appear on total lines.
    bool sequenceLine(std::array<int, 26>& out, int& count) {
        std::string line;
        if (!fixed(line, 26) || !number(count, 0, 26)) return false;
        int seen = 0;
        for (std::size_t slot = 0; slot < 26; ++slot) {
            if (line[slot] == NoPart) continue;
            int k = static_cast<unsigned char>(line[slot]) - 96;
            if (k < 1 || k > count) return fail("a cell letter is out of range");
            // Slots count from 0 and numbers from 1, which leaves 0 in `out` free to mean an
            // absent cell.
            out[slot] = k;
            ++seen;
        }
        if (seen != count) return fail("the count of cells does not match the line before");
        return true;
    }

    bool cells(CompiledReport& r) {
        int present = 0, totals = 0;
        if (!sequenceLine(r.cellSequence, present) || !sequenceLine(r.totalSequence, totals)) return false;
        for (std::size_t slot = 0; slot < 26; ++slot)
            if (r.totalSequence[slot] && !r.cellSequence[slot]) return fail("a total-line cell is not present");
        std::string map;
        // The line order puts a cell letter at each odd position: two cells take 5 characters with
        // letters at positions 1 and 3, and "C" means slot 2. The characters between them are not
        // examined.
        if (!fixed(map, static_cast<size_t>(2 * present + 1))) return false;
        for (int i = 0; i < present; ++i) {
            int slot = map[static_cast<size_t>(2 * i + 1)] - 'A';
            if (slot < 0 || slot > 25 || !r.cellSequence[static_cast<size_t>(slot)])
                return fail("the line order names a cell that is not present");
            r.lineOrder.push_back(slot);
        }
        // This size is what tells formatLine how many picture lines to read.
        r.pictures.resize(static_cast<size_t>(present));
        return true;
    }

    bool formatLine(CompiledReport& r) {
        for (std::string& picture : r.pictures) {
            const std::string* line = next();
            if (!line) return fail("the file ends too early");
            picture = *line;
        }
        // One segment more than pictures: three pictures are followed by four segment lines, and
        // without cells there is still one.
        r.segments.resize(r.pictures.size() + 1);
        for (std::string& segment : r.segments) {
            const std::string* line = next();
            if (!line) return fail("the file ends too early");
            segment = *line;
        }
        return number(r.width, 0, 131);
    }

    // Takes 26 print formulas, 26 storage formulas and the print-if condition, one line each, so
    // an absent formula still occupies its line.
    bool formulas(CompiledReport& r) {
        for (auto& f : r.printFormulas)
            if (!formulaLine(f, nullptr)) return false;
        for (std::size_t i = 0; i < 26; ++i)
            if (!formulaLine(r.storageFormulas[i], &r.storagePrefixes[i])) return false;
        const std::string* line = next();
        if (!line) return fail("the file ends too early");
        if (*line == "NONE") return true;
        // The condition has no trailing space, unlike the formulas before it.
        r.printIf = formula(*line, false);
        return r.printIf ? true : fail("the print-if condition is not a compiled formula");
    }

    bool formulaLine(std::optional<CompiledFormula>& out, std::string* prefix) {
        const std::string* line = next();
        if (!line) return fail("the file ends too early");
        // A single blank means no formula and leaves `out` empty. An entirely empty line is
        // refused by the formula check instead.
        if (*line == " ") return true;
        std::string_view text = *line;
        if (prefix && text.substr(0, 3) == "RUN") {
            *prefix = std::string(text.substr(0, 4));
            // The prefix is four characters, but a line holding just "RUN" has three, and removing
            // more than a view holds is undefined. What remains must still be a complete formula.
            text.remove_prefix(std::min<std::size_t>(4, text.size()));
        }
        out = formula(text, true);
        return out ? true : fail("a compiled formula is damaged");
    }

    // Numbers run up to the first "end"; the strings take whatever lies between that and the
    // closing pair of lines.
    bool constants(CompiledReport& r) {
        while (true) {
            const std::string* line = next();
            if (!line) return fail("the numeric constants do not end with \"end\"");
            if (*line == "end") break;
            double value = 0;
            // A single as the compiler writes it (" 12 ", "-.25 ", " 1E+07 "): from_chars takes a
            // number without a digit before its point.
            std::string_view t = trimBlanks(*line);
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
            if (t.empty() || ec != std::errc() || p != t.data() + t.size())
                return fail("a numeric constant is not a number");
            r.numbers.push_back(value);
        }
        // The string constants, then an empty line and "end" closing the file.
        std::size_t first = at_;
        // The end is matched from the back, so a string constant may itself be empty or read
        // "end". After the numbers, the lines "Total", "" and "end" give one string, "Total".
        if (lines_.size() < first + 2 || lines_.back() != "end" || !lines_[lines_.size() - 2].empty()) {
            // Makes the message name the last line of the file.
            at_ = lines_.size();
            return fail("the file does not end with an empty line and \"end\"");
        }
        r.strings.assign(lines_.begin() + static_cast<long>(first), lines_.end() - 2);
        return true;
    }

    std::vector<std::string> lines_;
    // Lines taken so far, which is also the number, counted from 1, of the line read last.
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace

// A report filled in part before a failure is dropped, and `error` is written just in that case.
std::optional<CompiledReport> readCompiledReport(std::string_view bytes, std::string& error) {
    Reader reader(splitLines(bytes));
    CompiledReport report;
    if (!reader.read(report)) {
        error = reader.error();
        return std::nullopt;
    }
    return report;
}

}  // namespace kv
