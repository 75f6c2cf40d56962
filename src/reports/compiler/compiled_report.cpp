#include "reports/compiler/compiled_report.h"

#include <array>
#include <optional>

#include "common/number_style.h"
#include "common/print_picture.h"
#include "common/printer_codes.h"
#include "reports/compiler/formula_number.h"
#include "reports/compiler/formula_sources.h"
#include "reports/compiler/formula_translation.h"
#include "reports/compiler/printer_text_line.h"
#include "reports/editor/formula_text.h"

namespace kv {
namespace {

constexpr char NoPart = '\x02';  // a position that takes no part in a numbering
constexpr std::string_view KeywordSlots = "TOTGRPCRTCRGROCROP";
constexpr std::size_t FirstTextColumn = 8, LastTextColumn = 131;

// Column `c` (from 1) of a template line, a space beyond its end.
char columnOf(const std::string& line, std::size_t c) { return c <= line.size() ? line[c - 1] : ' '; }

char sequenceLetter(int k) { return static_cast<char>(96 + k); }

std::string twoDigits(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

// The number a group or sort field names: the number after its first "D", or the field's
// own number when it has no "D".
double fieldNumber(std::string_view field) {
    std::size_t d = field.find('D');
    return formulaNumber(d == std::string_view::npos ? field : field.substr(d + 1));
}

// The data number of a group or sort field; 0 when that is no data number of 1 to 99.
int fieldDataNumber(std::string_view field) { return wholeNumberUpTo99(fieldNumber(field)).value_or(0); }

// The group or sort line: the data number in "##"; a number above 99 as "##" writes it
// ("%100"), so that a mistyped field shows in the file rather than turning into none.
std::string fieldNumberLine(std::string_view field) {
    double n = fieldNumber(field);
    if (n > 99) return formatPicture("##", {n});
    return twoDigits(wholeNumberUpTo99(n).value_or(0));
}

// Everything the scan of the report's formula texts finds.
struct Scan {
    std::array<bool, 100> used{};
    std::string keywordFlags = "000000";

    void mark(double value) {
        // A number above 99 (or not whole) has no position in the 99-character lines.
        if (auto n = wholeNumberUpTo99(value)) used[static_cast<size_t>(*n)] = true;
    }

    void text(std::string_view s) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == 'D') mark(formulaNumber(s.substr(i + 1)));
            if (i + 3 > s.size()) continue;
            std::size_t slot = KeywordSlots.find(s.substr(i, 3));
            if (slot == std::string_view::npos) continue;
            std::size_t keyword = slot / 3;  // the keyword in whose three-letter slot it lies
            keywordFlags[keyword] = '1';
            if (keyword < 4) mark(formulaNumber(s.substr(i + 3)));
        }
    }
};

Scan scanTemplate(const ReportTemplate& tpl) {
    Scan scan;
    for (const PrintCell& cell : tpl.cells) {
        if (!cell.inUse()) continue;
        if (cell.isNumeric()) scan.text(cell.formula);
        if (cell.isAlpha()) scan.text(cell.data);
    }
    for (int i = 0; i < TemplateCells; ++i)
        if (!tpl.storageEmpty(i)) scan.text(tpl.storage[static_cast<size_t>(i)]);
    scan.text(fitted(tpl.control.printIf, 50));
    return scan;
}

// The rightmost column in which one of the three template lines is not a space.
int reportWidth(const ReportTemplate& tpl) {
    for (int c = 131; c >= 1; --c)
        for (const std::string& line : tpl.lines)
            if (columnOf(line, static_cast<size_t>(c)) != ' ') return c;
    return 0;
}

// The format line cut into the pictures of the cells and the text between them.
struct FormatLine {
    std::vector<std::string> segments{""};  // segment j + 1 follows the j-th cell along the line
    std::string lineOrder;                  // the cells in line order, letters as met
};

FormatLine cutFormatLine(const ReportTemplate& tpl) {
    FormatLine out;
    char previous = 0;
    for (std::size_t c = FirstTextColumn; c <= LastTextColumn; ++c) {
        char letter = columnOf(tpl.cellMap, c);
        if (letter == ' ') {
            out.segments.back() += columnOf(tpl.formatLine(), c);
        } else if (letter != previous) {
            out.lineOrder += letter;
            out.segments.emplace_back();
            previous = letter;
        }
    }
    return out;
}

std::string cellPicture(const ReportTemplate& tpl, int slot) {
    std::string picture;
    for (std::size_t c = FirstTextColumn; c <= LastTextColumn; ++c)
        if (columnOf(tpl.cellMap, c) == cellLetter(slot)) {
            char ch = columnOf(tpl.formatLine(), c);
            picture += ch == '-' ? ' ' : ch;
        }
    return picture;
}

std::string withoutTrailingSpaces(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

class ReportCompiler {
public:
    ReportCompiler(const ReportTemplate& tpl, const ReportDictionary& dictionary, std::string_view printerCodes)
        : tpl_(tpl), dictionary_(dictionary), printerCodes_(printerCodes) {}

    std::vector<std::string> lines() {
        Scan scan = scanTemplate(tpl_);
        const ReportControl& c = tpl_.control;
        bool grouped = c.groupDescriptor.compare(0, 4, "NONE") != 0;
        int group = grouped ? fieldDataNumber(c.groupDataNumber) : 0;
        if (group != 0) scan.used[static_cast<size_t>(group)] = true;
        numberDataNumbers(scan);

        addDataNumberLines(scan);
        add(grouped ? fieldNumberLine(c.groupDataNumber) : twoDigits(0));
        add(fieldNumberLine(c.primarySortKey));
        add(fieldNumberLine(c.secondarySortKey));
        addPrinterLines();
        addCellLines();
        addFormulaLines();
        addConstantLines();
        return std::move(lines_);
    }

private:
    void add(std::string line) { lines_.push_back(std::move(line)); }

    void numberDataNumbers(const Scan& scan) {
        int table = dictionaryTableFor(tpl_.dataFileCode);
        int k = 0;
        for (int n = 1; n <= 99; ++n) {
            if (!scan.used[static_cast<size_t>(n)]) continue;
            use_.sequence[static_cast<size_t>(n)] = ++k;
            use_.type[static_cast<size_t>(n)] = dictionary_.typeOf(table, n).value_or('0');
        }
        usedCount_ = k;
    }

    void addDataNumberLines(const Scan& scan) {
        std::string usedLine, sequences, types;
        for (std::size_t n = 1; n <= 99; ++n) {
            bool used = scan.used[n];
            usedLine += used ? '1' : '0';
            sequences += used ? sequenceLetter(use_.sequence[n]) : NoPart;
            types += used ? use_.type[n] : '0';
        }
        add(usedLine);
        add(scan.keywordFlags);
        add(sequences);
        add(twoDigits(usedCount_));
        add(types);
    }

    void addPrinterLines() {
        width_ = reportWidth(tpl_);
        bool wide = width_ >= 80;
        add(wide ? printerTextLine(printerCodesBefore(printerCodes_)) : "S" + numberText(width_));
        add(wide ? printerTextLine(printerCodesAfter(printerCodes_)) : "");
    }

    void addCellLines() {
        std::string present(TemplateCells, NoPart), totals(TemplateCells, NoPart);
        int p = 0, t = 0;
        for (int i = 0; i < TemplateCells; ++i) {
            const PrintCell& cell = tpl_.cells[static_cast<size_t>(i)];
            if (!cell.inUse()) continue;
            present[static_cast<size_t>(i)] = sequenceLetter(++p);
            presentSlots_.push_back(i);
            if (cell.totals.compare(0, 1, "Y") == 0) totals[static_cast<size_t>(i)] = sequenceLetter(++t);
        }
        add(present);
        add(twoDigits(p));
        add(totals);
        add(twoDigits(t));

        FormatLine format = cutFormatLine(tpl_);
        add(lineOrderMap(format.lineOrder, p));
        bool csv = tpl_.control.commaSeparated();
        for (int slot : presentSlots_) {
            std::string picture = cellPicture(tpl_, slot);
            add(csv && picture.find('\\') != std::string::npos ? "\"" + picture + "\"" : picture);
        }
        // The last segment along the line loses its trailing spaces, also when a present
        // cell has no place on the line and fewer segments than p + 1 were cut.
        format.segments.back() = withoutTrailingSpaces(format.segments.back());
        format.segments.resize(static_cast<size_t>(p) + 1);
        format.segments.back() = withoutTrailingSpaces(format.segments.back());
        for (std::size_t j = 0; j < format.segments.size(); ++j)
            add(csv ? commaSegment(format.segments[j], j == 0) : format.segments[j]);
        add(numberText(width_));
    }

    // Line-order letters a, b, c, ... each followed by the cell met, then the next letter;
    // 2p + 1 characters, char 2 where nothing is written.
    static std::string lineOrderMap(const std::string& order, int p) {
        std::string map;
        for (std::size_t i = 0; i < order.size(); ++i) {
            map += sequenceLetter(static_cast<int>(i) + 1);
            map += order[i];
        }
        map += sequenceLetter(static_cast<int>(order.size()) + 1);
        map.resize(static_cast<size_t>(2 * p + 1), NoPart);
        return map;
    }

    static std::string commaSegment(const std::string& segment, bool first) {
        std::string cut(formulaText(segment));
        if (!first) return "," + cut;
        return cut.empty() ? " " : cut + ",";
    }

    std::string compiled(const std::optional<FormulaSource>& source) {
        return source->prefix + translateFormula(source->text, use_, constants_).text();
    }

    void addFormulaLines() {
        for (const PrintCell& cell : tpl_.cells) {
            auto source = printCellFormula(cell);
            add(source ? compiled(source) + " " : " ");
        }
        for (int i = 0; i < TemplateCells; ++i) {
            auto source = storageCellFormula(tpl_, i);
            add(source ? compiled(source) + " " : " ");
        }
        auto condition = printIfFormula(tpl_.control);
        add(condition ? compiled(condition) : "NONE");
    }

    void addConstantLines() {
        for (float n : constants_.numbers) add(printedNumber(n));
        add("end");
        for (const std::string& s : constants_.strings) add(s);
        add("");
        add("end");
    }

    const ReportTemplate& tpl_;
    const ReportDictionary& dictionary_;
    std::string_view printerCodes_;
    DataNumberUse use_;
    ConstantTables constants_;
    int usedCount_ = 0;
    int width_ = 0;
    std::vector<int> presentSlots_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> compiledReportLines(const ReportTemplate& tpl, const ReportDictionary& dictionary,
                                             std::string_view printerCodes) {
    return ReportCompiler(tpl, dictionary, printerCodes).lines();
}

std::string compiledReportText(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

}  // namespace kv
