/*
 * Loading goes step by step: the name, the template, the compiled file's presence, its parsing,
 * the cross-checks, and last a fresh compile in memory compared with the file. The first failure
 * sets the message and ends the load. DefinitionCheck makes the cross-checks and also fills in the
 * table, base name, summary record and cell data numbers, so a definition is ready for a run after
 * checkReportDefinition() has returned true, not before. Its steps share that one definition, and
 * later ones read what the first has set.
 */
#include "reports/runner/report_definition.h"

#include "platform/run_error.h"
#include "reports/compiler/compiled_report.h"
#include "reports/compiler/formula_number.h"
#include "reports/compiler/formula_sources.h"
#include "reports/compiler/template_check.h"
#include "reports/editor/formula_text.h"
#include "reports/editor/template_file.h"

namespace kv {
namespace {

constexpr std::string_view Unsupported[] = {"CRT", "CRG", "ROC", "ROP"};

// The data number a field such as "D12" or "D 7" names; 0 for none.
int namedDataNumber(std::string_view text) {
    // What follows the first "D" is taken as the number: "D12" hands on "12". A text without a D,
    // or with a number that wholeNumberUpTo99() does not accept, gives 0.
    std::size_t d = text.find('D');
    if (d == std::string_view::npos) return 0;
    return wholeNumberUpTo99(formulaNumber(text.substr(d + 1))).value_or(0);
}

// Each apostrophe switches between inside and outside and is itself dropped, so A+'ROC'+B becomes
// A++B. A quote left open drops the rest of the text. This keeps a keyword spelled inside a
// literal from refusing the report.
std::string withoutLiterals(std::string_view text) {
    std::string out;
    bool inside = false;
    for (char c : text) {
        if (c == '\'') inside = !inside;
        else if (!inside) out += c;
    }
    return out;
}

// Shared by the cell and type checks and by the whole-file comparison, so the operator reads the
// same remedy whichever of them finds the difference.
std::string outOfStep(const std::string& name) {
    return name + ".PRE does not match its template: compile " + name + " again in the report writer";
}

// The compiled file is what the compiler makes of the template now, apart from the
// printer texts of lines 9 and 10, which come from the settings of the compile. A
// template saved after its compile (the compile did not run, the files were brought in
// apart) would otherwise print the old cells and conditions under its new headers.
bool compiledFromTemplate(const ReportTemplate& tpl, const std::string& compiledBytes) {
    // A template that does not pass checkTemplate() counts as a mismatch and is not compiled here.
    if (!checkTemplate(tpl, storeDictionary()).empty()) return false;
    std::vector<std::string> now = compiledReportLines(tpl, storeDictionary(), "");
    std::string_view bytes = compiledBytes;
    // Walks the file in step with the expected lines. Each line must end in CR LF, the last one
    // too, or the files do not match.
    for (std::size_t i = 0; i < now.size(); ++i) {
        std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos) return false;
        bool printerText = i == 8 || i == 9;
        if (!printerText && bytes.substr(0, end) != now[i]) return false;
        bytes.remove_prefix(end + 2);
    }
    // Bytes left after the last expected line are a mismatch as well.
    return bytes.empty();
}

class DefinitionCheck {
public:
    DefinitionCheck(ReportDefinition& r, std::string& message) : r_(r), c_(r.compiled), message_(message) {}

    bool run() {
        // The chain stops at the first refusal, whose message stands. dataFile() has to come first
        // because cellsMatch() and dataNumbers() look fields up in the table it sets.
        // conditionWithoutTotals() has to follow formulas(), since it indexes the storage formulas
        // with operand numbers that formulas() has shown to be 1 to 26.
        return dataFile() && cellsMatch() && dataNumbers() && formulas() && keywords() && conditionWithoutTotals();
    }

private:
    // Returns false so that a check can set its message and fail in one return statement.
    bool refuse(std::string text) {
        message_ = std::move(text);
        return false;
    }
    bool recompile() { return refuse(outOfStep(r_.name)); }

    bool dataFile() {
        char code = r_.tpl.dataFileCode;
        // Tested before the character becomes a number, so that the table lookup below gets 1 to 8
        // and nothing else.
        if (code < '1' || code > '8') return refuse("The template " + r_.name + " names no data file of the store");
        int n = code - '0';
        r_.table = fieldTableForCode(n);
        r_.baseName = r_.table->baseName();
        // Codes 6, 7 and 8 become summary records 1, 2 and 3: code '7' gives 7 - 5 = 2. Codes 1 to
        // 5 give 0, and the run then reads the whole file.
        r_.summaryRecord = n >= 6 ? n - 5 : 0;
        return true;
    }

    bool cellsMatch() {
        for (std::size_t slot = 0; slot < 26; ++slot) {
            const PrintCell& cell = r_.tpl.cells[slot];
            // A cell must be in use in both files or in neither. The run finds a cell's picture at
            // its sequence number less 1, so a used cell with sequence 0 would have no picture to
            // point to.
            if (cell.inUse() != (c_.cellSequence[slot] != 0)) return recompile();
            if (cell.inUse() && cell.isAlpha()) {
                // An alpha cell that names no data number keeps 0 and prints as an empty text. One
                // that names a number the table lacks is refused here, because the run follows the
                // field pointer without a test.
                r_.cellDataNumber[slot] = namedDataNumber(cell.data);
                if (r_.cellDataNumber[slot] && !has(r_.cellDataNumber[slot])) return missing(r_.cellDataNumber[slot]);
            }
        }
        return true;
    }

    bool has(int n) const { return r_.table->has(n); }
    bool missing(int n) {
        return refuse("The report uses D" + std::to_string(n) + ", which the " + dataFileName(r_.tpl.dataFileCode) +
                      " file does not have");
    }

    // A data number marked as used must be in the table, and with the type letter the compile
    // recorded. An absent one is reported by its number, while a changed type asks for a new
    // compile.
    bool dataNumbers() {
        for (int n = 1; n <= 99; ++n) {
            if (!c_.used[static_cast<size_t>(n)]) continue;
            const FieldDef* f = r_.table->field(n);
            if (!f) return missing(n);
            if (c_.type[static_cast<size_t>(n)] != typeLetter(f->type)) return recompile();
        }
        // Here 0 stands for no group or no sort key and is not looked up.
        for (int n : {c_.groupDataNumber, c_.primarySort, c_.secondarySort})
            if (n != 0 && !has(n)) return missing(n);
        return true;
    }

    bool operandFits(const Operand& o, std::size_t position) const {
        // Entry 0 of the list is not a data number, so the highest valid sequence number is its
        // size less 1.
        int count = static_cast<int>(c_.dataNumberOf.size()) - 1;
        switch (o.kind) {
            // `position` is the operand's triple, counted from 0. In the third triple, position 2,
            // temporaries 1 and 2 pass; in the first none does. A temporary therefore cannot point
            // to its own triple or a later one.
            case Operand::Kind::Temporary: return o.index >= 1 && static_cast<std::size_t>(o.index) <= position;
            case Operand::Kind::Data:
            case Operand::Kind::GroupTotal:
            case Operand::Kind::ReportTotal: return o.index >= 1 && o.index <= count;
            // An alpha operand holds a data number, not a sequence number as the three kinds above
            // do, so it is looked up in `used` and `type`.
            case Operand::Kind::AlphaData:
                return o.index >= 1 && c_.used[static_cast<size_t>(o.index)] && c_.type[static_cast<size_t>(o.index)] == 'A';
            case Operand::Kind::Storage: return o.index >= 1 && o.index <= 26;
            case Operand::Kind::Text: return o.index >= 1 && static_cast<std::size_t>(o.index) <= c_.strings.size();
            case Operand::Kind::Number: return o.index >= 1 && static_cast<std::size_t>(o.index) <= c_.numbers.size();
        }
        return false;
    }

    // An absent formula fits. Otherwise both operands of each triple must point to something that
    // exists, so that evaluation does not have to deal with a bad index; `where` names the cell in
    // the message.
    bool formulaFits(const std::optional<CompiledFormula>& f, const std::string& where) {
        if (!f) return true;
        for (std::size_t i = 0; i < f->size(); ++i)
            if (!operandFits((*f)[i].left, i) || !operandFits((*f)[i].right, i))
                return refuse("The compiled formula of " + where + " in " + r_.name +
                              ".PRE is damaged: compile it again in the report writer");
        return true;
    }

    bool formulas() {
        for (int i = 0; i < 26; ++i) {
            std::string letter(1, cellLetter(i));
            if (!formulaFits(c_.printFormulas[static_cast<size_t>(i)], "print cell [" + letter + "]")) return false;
            if (!formulaFits(c_.storageFormulas[static_cast<size_t>(i)], "storage cell [" + letter + "]")) return false;
            // This covers all 26 storage cells, also those that no print cell reads, because the
            // run works out each storage cell that has a formula.
            if (!c_.storagePrefixes[static_cast<size_t>(i)].empty())
                return refuse("Storage cell [" + letter + "] of " + r_.name +
                              " begins with RUN, which this program does not run");
        }
        return formulaFits(c_.printIf, "the print-if condition");
    }

    // The keywords the compiler only flags: their meaning is not known here, so a report
    // that uses one is not run on a guess.
    bool keywords() {
        auto scan = [&](std::string_view text, const std::string& where) {
            // Literals go first, then the keywords are looked for as plain runs of letters, so a
            // longer word that contains one is refused too.
            std::string plain = withoutLiterals(formulaText(text));
            for (std::string_view k : Unsupported)
                if (plain.find(k) != std::string::npos)
                    return refuse("The keyword " + std::string(k) + " in " + where + " of " + r_.name +
                                  " has no meaning in this program: the report is not run");
            return true;
        };
        for (int i = 0; i < 26; ++i) {
            const PrintCell& cell = r_.tpl.cells[static_cast<size_t>(i)];
            std::string letter(1, cellLetter(i));
            if (cell.inUse() && cell.isNumeric() && !scan(cell.formula, "print cell [" + letter + "]")) return false;
            if (!scan(r_.tpl.storageFormula(i), "storage cell [" + letter + "]")) return false;
        }
        return scan(r_.tpl.control.printIf, "the print-if condition");
    }

    // The condition chooses the records that the totals are taken over, so it cannot read
    // a total, directly or through a storage cell.
    bool usesTotals(const std::optional<CompiledFormula>& f, int depth = 0) const {
        // The depth limit ends the walk when storage cells refer to each other in a circle. The
        // condition itself is depth 0 and a chain of 26 different cells ends at depth 26, so no
        // chain without a repeat is cut short.
        if (!f || depth > 26) return false;
        for (const Triple& t : *f)
            for (const Operand* o : {&t.left, &t.right}) {
                if (o->kind == Operand::Kind::GroupTotal || o->kind == Operand::Kind::ReportTotal) return true;
                // Storage operands count from 1: number 3 is cell C, at index 2.
                if (o->kind == Operand::Kind::Storage &&
                    usesTotals(c_.storageFormulas[static_cast<size_t>(o->index - 1)], depth + 1))
                    return true;
            }
        return false;
    }

    bool conditionWithoutTotals() {
        if (usesTotals(c_.printIf))
            return refuse("The print-if condition of " + r_.name +
                          " reads a total (TOT or GRP), which is known only once the records are chosen");
        return true;
    }

    ReportDefinition& r_;
    const CompiledReport& c_;
    std::string& message_;
};

}  // namespace

// Takes the report as non-const because the checks also fill in its derived fields. After a false
// return some of these may already be set.
bool checkReportDefinition(ReportDefinition& report, std::string& message) {
    return DefinitionCheck(report, message).run();
}

std::optional<ReportDefinition> loadReportDefinition(FileSystem& files, const std::string& dataPath,
                                                     const std::string& name, std::string& message) {
    // The name becomes part of file names below, so it is checked before a path is built from it.
    if (!isPlainTemplateName(name)) {
        message = "\"" + name + "\" is not a report name (1 to 8 characters)";
        return std::nullopt;
    }
    ReportDefinition report;
    report.name = name;
    switch (loadTemplate(files, templateFileName(dataPath, name), report.tpl)) {
        case TemplateLoad::Loaded: break;
        case TemplateLoad::Missing:
            // A pre-packaged report of the library is a program of its own, with a title
            // file and no template.
            message = files.exists(dataPath + name + ".TTL")
                          ? name + " is a pre-packaged report program, which this suite does not run"
                          : "There is no report template " + name + ".RPT in the data folder";
            return std::nullopt;
        case TemplateLoad::Empty: message = "The report template " + name + ".RPT is empty"; return std::nullopt;
        case TemplateLoad::InError:
            message = "The report template " + name + ".RPT contains errors";
            return std::nullopt;
    }
    std::string compiledPath = compiledReportFileName(dataPath, name);
    if (!files.exists(compiledPath)) {
        message = name + " has not been compiled: compile it in the report writer";
        return std::nullopt;
    }
    std::string error;
    std::string compiledBytes = reportedHere([&] { return files.readAll(compiledPath); });
    auto compiled = readCompiledReport(compiledBytes, error);
    if (!compiled) {
        message = "The compiled report " + name + ".PRE is damaged (" + error + "): compile it again";
        return std::nullopt;
    }
    // The parsed form moves into the report because the checks read it there. The raw bytes are
    // kept for the comparison after them.
    report.compiled = std::move(*compiled);
    if (!checkReportDefinition(report, message)) return std::nullopt;
    // Last of the tests, so that a precise message, such as a data number the file does not have,
    // comes before the general one to compile again.
    if (!compiledFromTemplate(report.tpl, compiledBytes)) {
        message = outOfStep(name);
        return std::nullopt;
    }
    return report;
}

}  // namespace kv
