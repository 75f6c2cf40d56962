/*
 * The data file is gone through once, and the records that pass the print-if condition stay in
 * memory as rows; these are sorted, summed and printed. The order matters: report totals exist
 * once the records are chosen, and a group's totals once sorting has put its rows side by side.
 * ReportRun holds the rows, totals and counts that the steps share. Printed lines go through
 * Printout, which breaks the pages, while a CSV report is gathered as plain text without pages or
 * totals.
 */
#include "reports/runner/report_run.h"

#include <algorithm>

#include "common/blank_trim.h"
#include "common/number_style.h"
#include "platform/cp437.h"
#include "reports/runner/formula_evaluation.h"
#include "reports/runner/report_picture.h"
#include "store/record.h"

namespace kv {
namespace {

// Columns count from 1, so this is index 7 of a template line.
constexpr std::size_t FirstTextColumn = 8;

// Holds the values that printing needs, so the record's bytes are not read again after selection.
// A key the report does not use keeps its default value.
struct Row {
    int recordNumber = 0;
    std::vector<ReportValue> data;    // by sequence number k
    std::vector<ReportValue> fields;  // the texts and cell fields, in ReportRun::fieldNumbers_ order
    ReportValue group, primary, secondary;
};

// What one print cell shows on one line.
struct CellText {
    std::string text;
    // Total lines add this figure, not the printed text, so rounding by the picture does not add
    // up. An alpha cell leaves it 0.
    double value = 0;
    bool dividedByZero = false;
};

std::string trimmedRight(std::string_view s) { return std::string(trimTrailingBlanks(s)); }
std::string trimmed(std::string_view s) { return std::string(trimBlanks(s)); }

ReportValue fieldValue(const Record& record, const FieldDef& field) {
    if (field.isText()) return ReportValue::text(record.text(field.dataNumber));
    return record.number(field.dataNumber);
}

// The CSV text of segment 1 ("text," as compiled): the text without its blanks and its
// comma, or nothing when the text is blank.
std::string leadingColumn(std::string_view segment) {
    std::string_view s = trimBlanks(segment);
    // The comma goes before the second trim, so "Store  ," becomes "Store" and then "Store,".
    if (!s.empty() && s.back() == ',') s.remove_suffix(1);
    std::string text = trimmed(s);
    return text.empty() ? text : text + ",";
}

// A value as a group label shows it.
std::string labelText(const ReportValue& v) { return v.isText() ? trimmed(v.textValue()) : trimmed(numberText(v.number())); }

// The printout: the set-up text, the two header lines at the top of every page, a form
// feed before each new page and after the last, then the reset text.
class Printout {
public:
    explicit Printout(const ReportDefinition& r) : r_(r) {
        const CompiledReport& c = r.compiled;
        for (int i = 0; i < 2; ++i) headers_[static_cast<size_t>(i)] = reportColumns(r.tpl.lines[static_cast<size_t>(i)], c.width);
        // The set-up text must precede the first header line. It and the reset text in finish()
        // are written for wide reports alone.
        if (c.wide()) out_ += c.setUpText;
        pageHeader();
    }

    void line(const std::string& text) {
        // The page breaks before a line that no longer fits, not after a full page, so a report
        // that ends at the foot of a page starts no empty one. The header lines count towards the
        // limit.
        if (onPage_ >= ReportPageLines) {
            out_ += '\f';
            pageHeader();
        }
        put(text);
    }

    std::string finish() {
        out_ += '\f';
        if (r_.compiled.wide()) out_ += r_.compiled.resetText;
        // The text is moved out, so finish() is the last call on a printout.
        return std::move(out_);
    }

    // Columns 8 to `width` of a template line: what the report prints of it.
    static std::string reportColumns(const std::string& line, int width) {
        // A width below 8 would wrap round in the unsigned length below, and a shorter line has no
        // column 8. With width 80 the result is at most 80 - 8 + 1 = 73 characters.
        if (static_cast<std::size_t>(width) < FirstTextColumn || line.size() < FirstTextColumn) return {};
        return trimmedRight(line.substr(FirstTextColumn - 1, static_cast<std::size_t>(width) - FirstTextColumn + 1));
    }

private:
    void pageHeader() {
        // Set to 0 before the headers are put, so that a new page starts with 2 lines used.
        onPage_ = 0;
        for (const std::string& h : headers_) put(h);
    }
    void put(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
        ++onPage_;
    }

    const ReportDefinition& r_;
    std::array<std::string, 2> headers_;
    std::string out_;
    int onPage_ = 0;
};

// One object serves one run, since rows_ and divisions_ only grow. It keeps references to the
// report and the options, which must outlive it.
class ReportRun {
public:
    ReportRun(const ReportDefinition& r, const ReportRunOptions& options)
        : r_(r), c_(r.compiled), options_(options), csv_(r.commaSeparated()) {
        // Collects the alpha fields in use and those the alpha cells show; addField() passes over
        // a number it already has.
        for (int n = 1; n <= 99; ++n)
            if (c_.used[static_cast<size_t>(n)] && c_.type[static_cast<size_t>(n)] == 'A') addField(n);
        for (int n : r.cellDataNumber)
            if (n) addField(n);
        count_ = static_cast<int>(c_.dataNumberOf.size()) - 1;
    }

    ReportOutput run(std::string_view fileBytes) {
        ReportOutput out;
        if (!select(fileBytes, out)) return stopped(out);
        order();
        // Must be set before print(), where formulas read the totals through the scope.
        reportTotals_ = sums(rows_.begin(), rows_.end());
        out.recordsPrinted = static_cast<int>(rows_.size());
        if (!print(out)) return stopped(out);
        out.divisionsByZero = divisions_;
        return out;
    }

private:
    using RowIt = std::vector<Row>::const_iterator;

    static ReportOutput& stopped(ReportOutput& out) {
        // The counts made so far stay, but no part of the output is handed on.
        out.stopped = true;
        out.bytes.clear();
        return out;
    }

    void addField(int n) {
        // Positions are stored from 1, so that 0 means not collected; readers subtract 1.
        if (fieldIndex_[static_cast<size_t>(n)]) return;
        fieldNumbers_.push_back(n);
        fieldIndex_[static_cast<size_t>(n)] = static_cast<int>(fieldNumbers_.size());
    }

    bool keepGoing(int done, int total) const {
        // Without a progress function the run cannot be stopped; with one, a false answer stops
        // it.
        return !options_.progress || options_.progress(done, total);
    }

    ReportValue keyOf(const Record& record, int n) const {
        if (n == 0) return {};
        return fieldValue(record, *r_.table->field(n));
    }

    Row rowOf(int number, std::string_view bytes) const {
        Record record(*r_.table, std::string(bytes));
        Row row;
        row.recordNumber = number;
        // One entry more than the count, so that sequence number k indexes directly; entry 0 is
        // not used.
        row.data.resize(static_cast<size_t>(count_) + 1);
        for (int k = 1; k <= count_; ++k)
            row.data[static_cast<size_t>(k)] = fieldValue(record, *r_.table->field(c_.dataNumberOf[static_cast<size_t>(k)]));
        for (int n : fieldNumbers_) row.fields.push_back(fieldValue(record, *r_.table->field(n)));
        row.group = keyOf(record, c_.groupDataNumber);
        row.primary = keyOf(record, c_.primarySort);
        row.secondary = keyOf(record, c_.secondarySort);
        return row;
    }

    // The scope points into the row and into this object, so it must not outlive the row. The
    // totals are seen as they stand at evaluation: zeros during selection, those of the current
    // group while printing.
    FormulaScope scopeOf(const Row& row) const {
        FormulaScope s;
        s.report = &c_;
        s.data = &row.data;
        s.fields = &row.fields;
        s.fieldIndex = &fieldIndex_;
        s.groupTotals = &groupTotals_;
        s.reportTotals = &reportTotals_;
        return s;
    }

    // Storage cells A to Z in order: each may read the ones before it.
    void storageCells(FormulaScope& scope) const {
        // Has to run on a new scope before any formula that reads storage. A cell without a
        // formula keeps the scope's initial value.
        for (std::size_t i = 0; i < 26; ++i)
            if (const auto& f = c_.storageFormulas[i]) scope.storage[i] = evaluateFormula(*f, scope).value;
    }

    bool select(std::string_view bytes, ReportOutput& out) {
        std::size_t length = static_cast<std::size_t>(r_.table->recordLength());
        // Whole division leaves out a partial record at the end: 1000 bytes of 300-byte records
        // are 3 records.
        int total = static_cast<int>(bytes.size() / length);
        int first = 1, last = total;
        // A summary report reads one record. If the file is too short to hold it, the loop's
        // second test leaves nothing to read.
        if (r_.summaryRecord) first = last = r_.summaryRecord;
        std::vector<double> none(static_cast<size_t>(count_) + 1, 0.0);
        // Full size is needed already here: storage cells are worked out for the condition, also
        // those that read totals. The zeros do not affect the choice, as the checks refuse a
        // condition that depends on a total.
        groupTotals_ = reportTotals_ = none;
        for (int n = first; n <= last && n <= total; ++n) {
            // Asked at the first record and then at regular steps: with progressEvery 100, at
            // records 1, 101, 201. progressEvery must not be 0.
            if ((n - first) % options_.progressEvery == 0 && !keepGoing(n - first, last - first + 1)) return false;
            Row row = rowOf(n, bytes.substr(static_cast<size_t>(n - 1) * length, length));
            ++out.recordsRead;
            if (c_.printIf) {
                FormulaScope scope = scopeOf(row);
                storageCells(scope);
                // A result of 0 leaves the record out, though it has already been counted as read.
                if (evaluateFormula(*c_.printIf, scope).value.number() == 0) continue;
            }
            rows_.push_back(std::move(row));
        }
        return true;
    }

    // Group first, so that each group is printed once with its totals, then the sort keys;
    // records that tie stay in record order.
    void order() {
        auto before = [&](const Row& a, const Row& b) {
            // A key the report does not use gives 0, as equal keys do, and the decision falls to
            // the next one.
            if (int g = c_.groupDataNumber ? compareValues(a.group, b.group) : 0) return g < 0;
            if (int p = c_.primarySort ? compareValues(a.primary, b.primary) : 0) return p < 0;
            if (int s = c_.secondarySort ? compareValues(a.secondary, b.secondary) : 0) return s < 0;
            return false;
        };
        std::stable_sort(rows_.begin(), rows_.end(), before);
    }

    // Adds each sequence number over the rows from `from` up to but not including `to`; an empty
    // range gives zeros.
    std::vector<double> sums(RowIt from, RowIt to) const {
        std::vector<double> total(static_cast<size_t>(count_) + 1, 0.0);
        for (RowIt it = from; it != to; ++it)
            for (int k = 1; k <= count_; ++k) total[static_cast<size_t>(k)] += it->data[static_cast<size_t>(k)].number();
        return total;
    }

    const std::string& pictureOf(int slot) const {
        // Sequence numbers count from 1 and pictures from 0. The slot must be a cell in use:
        // sequence 0 would index before the first picture.
        return c_.pictures[static_cast<size_t>(c_.cellSequence[static_cast<size_t>(slot)] - 1)];
    }

    static std::string csvText(std::string_view picture, const ReportValue& value) {
        // Quotes that enclose the picture are taken off because the value gets its own below.
        if (picture.size() >= 2 && picture.front() == '"' && picture.back() == '"') picture = picture.substr(1, picture.size() - 2);
        std::string text = trimmed(formatReportPicture(picture, value));
        std::string quoted = "\"";
        // A quote inside the text is doubled, so 12" TAPE is written as "12"" TAPE".
        for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        return quoted + "\"";
    }

    CellText cellText(int slot, const FormulaScope& scope) const {
        const PrintCell& cell = r_.tpl.cells[static_cast<size_t>(slot)];
        const std::string& picture = pictureOf(slot);
        CellText out;
        if (cell.isAlpha()) {
            int n = r_.cellDataNumber[static_cast<size_t>(slot)];
            // A cell that names no data number still fills its place, with an empty text.
            ReportValue v = n ? scope.fields->at(static_cast<size_t>(fieldIndex_[static_cast<size_t>(n)] - 1))
                              : ReportValue::text("");
            out.text = csv_ ? csvText(picture, v) : formatReportPicture(picture, v);
            return out;
        }
        const auto& formula = c_.printFormulas[static_cast<size_t>(slot)];
        if (!formula) {
            // Blanks as wide as the picture keep the cells after it in their columns; in a CSV
            // file the column stays, empty.
            out.text = csv_ ? std::string() : std::string(picture.size(), ' ');
            return out;
        }
        FormulaResult result = evaluateFormula(*formula, scope);
        out.value = result.value.number();
        out.dividedByZero = result.dividedByZero;
        out.text = figureText(out.value, out.dividedByZero, picture);
        return out;
    }

    std::string figureText(double value, bool dividedByZero, const std::string& picture) const {
        // In a CSV file a figure has no separators, no padding and no mark for a division by zero.
        if (csv_) return trimmed(formatReportPicture(picture, value, false));
        std::string text = formatReportPicture(picture, value);
        return dividedByZero ? markDivisionByZero(std::move(text)) : text;
    }

    // The format line with the cells' texts: segment 1, then each cell along the line and
    // the segment after it.
    std::string assemble(const std::array<std::string, 26>& texts, bool blankSegments) const {
        auto segment = [&](std::size_t j) {
            const std::string& s = c_.segments[j];
            // Blank segments keep their width, so that total figures stand under the columns they
            // sum.
            if (blankSegments) return std::string(s.size(), ' ');
            if (!csv_) return s;
            // The compiler writes "," for the empty text after the last cell: a comma
            // there would add an empty column to every row.
            if (j + 1 == c_.segments.size() && j > 0 && trimmed(s) == ",") return std::string();
            // Segment 1 is the text before the first cell closed by its comma; a blank
            // text (the editor puts no cell in column 8) is no column.
            if (j == 0) return leadingColumn(s);
            return trimmed(s);
        };
        // There must be one segment more than there are cells: two cells give segment 0, cell,
        // segment 1, cell, segment 2.
        std::string line = segment(0);
        for (std::size_t j = 0; j < c_.lineOrder.size(); ++j) {
            line += texts[static_cast<size_t>(c_.lineOrder[j])];
            line += segment(j + 1);
        }
        // A CSV line is converted to UTF-8 as a whole, while a printed line keeps its bytes.
        return csv_ ? cp437::toUtf8(line) : trimmedRight(std::move(line));
    }

    // What a total line sums: each total-line cell's values and whether one was a
    // division by zero.
    struct CellTotals {
        std::array<double, 26> sum{};
        std::array<bool, 26> dividedByZero{};
        void add(int slot, const CellText& t) {
            sum[static_cast<size_t>(slot)] += t.value;
            // Once one figure was a division by zero, the total stays marked whatever follows.
            dividedByZero[static_cast<size_t>(slot)] = dividedByZero[static_cast<size_t>(slot)] || t.dividedByZero;
        }
    };

    std::vector<std::string> totalLines(const std::string& label, const CellTotals& totals) const {
        std::array<std::string, 26> texts;
        for (int slot : c_.lineOrder) {
            const std::string& picture = pictureOf(slot);
            // A cell that is not totalled leaves blanks as wide as its picture.
            texts[static_cast<size_t>(slot)] =
                c_.totalSequence[static_cast<size_t>(slot)]
                    ? figureText(totals.sum[static_cast<size_t>(slot)], totals.dividedByZero[static_cast<size_t>(slot)], picture)
                    : std::string(picture.size(), ' ');
        }
        std::string line = assemble(texts, true);
        // The label goes in front of the totals when it fits before the first of them.
        std::size_t firstFigure = line.find_first_not_of(' ');
        // The strict comparison leaves at least one blank: a label of 12 characters shares the
        // line when the first figure is at index 13, but at index 12 it gets a line of its own.
        // The label replaces as many blanks as it has characters. If the line is empty, the label
        // stands alone.
        if (firstFigure == std::string::npos || label.size() < firstFigure)
            return {trimmedRight(label + line.substr(std::min(label.size(), line.size())))};
        return {label, line};
    }

    bool print(ReportOutput& out) {
        std::optional<Printout> printout;
        std::string csv;
        if (csv_) {
            for (int i = 0; i < 2; ++i) {
                std::string h = Printout::reportColumns(r_.tpl.lines[static_cast<size_t>(i)], c_.width);
                // A blank header line is left out of a CSV file, whereas a printed page keeps it.
                if (!trimmed(h).empty()) csv += cp437::toUtf8(h) + "\r\n";
            }
        } else {
            printout.emplace(r_);
        }
        auto emit = [&](const std::string& line) {
            if (csv_) csv += line + "\r\n";
            else printout->line(line);
        };

        CellTotals reportCells;
        int done = 0;
        for (RowIt groupStart = rows_.begin(); groupStart != rows_.end();) {
            RowIt groupEnd = groupStart + 1;
            // Rows of one group are neighbours after order(), so the group ends at the first
            // different value. Without a group field all rows form one group.
            if (c_.groupDataNumber)
                while (groupEnd != rows_.end() && compareValues(groupEnd->group, groupStart->group) == 0) ++groupEnd;
            else
                groupEnd = rows_.end();
            // Taken before the group's first row is printed, because a formula in any of its rows
            // may read the group total.
            groupTotals_ = sums(groupStart, groupEnd);
            CellTotals groupCells;
            for (RowIt row = groupStart; row != groupEnd; ++row) {
                // Both numbers are the records read, so progress stays at its end while printing
                // and the call serves to allow a stop. Lines built so far are then dropped by
                // stopped().
                if (++done % options_.progressEvery == 0 && !keepGoing(out.recordsRead, out.recordsRead)) return false;
                FormulaScope scope = scopeOf(*row);
                storageCells(scope);
                std::array<std::string, 26> texts;
                for (int slot : c_.lineOrder) {
                    CellText t = cellText(slot, scope);
                    // Counts cells, not records: a row with two such cells adds 2. Marks on total
                    // lines are not counted again.
                    if (t.dividedByZero) ++divisions_;
                    // Totals add up the figures of the rows; the formula is not worked out again
                    // on summed data. A cell showing 2 and then 3 totals 5, even if it is a ratio.
                    if (c_.totalSequence[static_cast<size_t>(slot)]) {
                        groupCells.add(slot, t);
                        reportCells.add(slot, t);
                    }
                    texts[static_cast<size_t>(slot)] = std::move(t.text);
                }
                emit(assemble(texts, false));
            }
            if (c_.groupDataNumber && !csv_) {
                // The label takes its value from the group's first row, so it must be built before
                // groupStart moves on.
                std::string label = trimmed(r_.tpl.control.groupDescriptor) + " " + labelText(groupStart->group);
                for (const std::string& l : totalLines(label, groupCells)) emit(l);
                emit("");
            }
            groupStart = groupEnd;
        }
        if (csv_) {
            out.bytes = std::move(csv);
            return true;
        }
        // When no record was chosen the loop prints nothing, but this line still comes, with
        // zeros.
        if (r_.printTotals())
            for (const std::string& l : totalLines("Report total", reportCells)) emit(l);
        // One note at the end explains the marks, however many there are.
        if (divisions_) emit(DivisionByZeroNote);
        out.bytes = printout->finish();
        return true;
    }

    const ReportDefinition& r_;
    const CompiledReport& c_;
    const ReportRunOptions& options_;
    bool csv_;
    int count_ = 0;
    std::vector<int> fieldNumbers_;
    // Indexed by data number 1 to 99, hence 100 entries.
    std::array<int, 100> fieldIndex_{};
    std::vector<Row> rows_;
    // groupTotals_ is replaced for each group, while reportTotals_ stays the same during printing.
    std::vector<double> groupTotals_, reportTotals_;
    int divisions_ = 0;
};

}  // namespace

ReportOutput runReport(const ReportDefinition& report, std::string_view fileBytes, const ReportRunOptions& options) {
    return ReportRun(report, options).run(fileBytes);
}

}  // namespace kv
