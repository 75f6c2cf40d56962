#include "reports/editor/template_file.h"
#include "store/store_transaction.h"

#include <vector>

#include "platform/run_error.h"

namespace kv {
namespace {

// Positions below count from 1 with the tag at position 1, as the file layout does.
//
// A 46: 2 data file code, 3 category suffix, 4-13 output path 1, 14-25 output path 2,
//       26 27 28 29 30-35 36 37-46 reserved
// B 79: 2-31 title, 32-46 group descriptor, 47-50 group data number, 51 reserved flag,
//       52 print totals, 53-56 primary sort, 57-60 secondary sort, 61-68 reserved code,
//       69 format, 70-79 spaces
// C 251: 2-51 print-if condition, then reserved conditions 1 to 4, 50 each
// D E F G 133: the two header lines, the format line and the cell map line
// H 59: 2 type, 3-4 size, 5-7 data, 8 commas, 9 totals, 10-49 formula, 50 the cell's
//       letter, 51-59 spaces
// I 47: 2-47 the storage cell text
constexpr std::size_t RecordLengths[] = {46, 79, 251, 133, 133, 133, 133, 59, 47};
constexpr std::size_t ReservedAWidths[] = {1, 1, 1, 1, 6, 1, 10};

// Builds a record from its fields in order.
class RecordWriter {
public:
    explicit RecordWriter(char tag) : text_(1, tag) {}
    RecordWriter& field(std::string_view value, std::size_t width) {
        text_ += fitted(value, width);
        return *this;
    }
    std::string line() const { return text_ + "\r\n"; }

private:
    std::string text_;
};

// Takes a record's fields in order (the line's length is checked before).
class RecordReader {
public:
    explicit RecordReader(std::string_view line) : line_(line) {}
    std::string field(std::size_t width) {
        std::string value(line_.substr(pos_, width));
        pos_ += width;
        return value;
    }

private:
    std::string_view line_;
    std::size_t pos_ = 1;
};

// The file's lines as BASIC's line input reads them: a line ends at a carriage return,
// and a line feed right after it belongs to that end; the last line may lack its end.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

void readA(RecordReader r, ReportTemplate& t) {
    t.dataFileCode = r.field(1)[0];
    ReportControl& c = t.control;
    c.categorySuffix = r.field(1);
    c.outputPath1 = r.field(10);
    c.outputPath2 = r.field(12);
    for (std::size_t i = 0; i < c.reservedA.size(); ++i) c.reservedA[i] = r.field(ReservedAWidths[i]);
}

void readB(RecordReader r, ReportControl& c) {
    c.title = r.field(30);
    c.groupDescriptor = r.field(15);
    c.groupDataNumber = r.field(4);
    c.reservedFlag = r.field(1);
    c.printTotals = r.field(1);
    c.primarySortKey = r.field(4);
    c.secondarySortKey = r.field(4);
    c.reservedCode = r.field(8);
    c.format = r.field(1);
}

void readC(RecordReader r, ReportControl& c) {
    c.printIf = r.field(50);
    for (auto& condition : c.reservedConditions) condition = r.field(50);
}

// False when the cell letter is not "A" to "Z".
bool readH(std::string_view line, ReportTemplate& t) {
    int index = cellIndex(line[49]);
    if (index < 0) return false;
    RecordReader r(line);
    PrintCell& cell = t.cells[static_cast<size_t>(index)];
    cell.type = r.field(1);
    cell.size = r.field(2);
    cell.data = r.field(3);
    cell.commas = r.field(1);
    cell.totals = r.field(1);
    cell.formula = r.field(40);
    return true;
}

bool readI(std::string_view line, ReportTemplate& t) {
    int index = cellIndex(line[1]);
    if (index < 0) return false;
    t.storage[static_cast<size_t>(index)] = std::string(line.substr(1, StorageCellWidth));
    return true;
}

// Takes one line into the template; false when the line is in error.
bool readRecord(std::string_view line, ReportTemplate& t) {
    if (line.empty() || line[0] < 'A' || line[0] > 'I') return false;
    char tag = line[0];
    if (line.size() != templateRecordLength(tag)) return false;
    switch (tag) {
        case 'A': readA(RecordReader(line), t); return true;
        case 'B': readB(RecordReader(line), t.control); return true;
        case 'C': readC(RecordReader(line), t.control); return true;
        case 'D': case 'E': case 'F': t.lines[static_cast<size_t>(tag - 'D')] = std::string(line.substr(1)); return true;
        case 'G': t.cellMap = std::string(line.substr(1)); return true;
        case 'H': return readH(line, t);
        default: return readI(line, t);
    }
}

}  // namespace

std::size_t templateRecordLength(char tag) {
    if (tag < 'A' || tag > 'I') return 0;
    return RecordLengths[tag - 'A'];
}

std::string encodeTemplate(const ReportTemplate& t) {
    const ReportControl& c = t.control;
    RecordWriter a('A');
    a.field(std::string(1, t.dataFileCode), 1).field(c.categorySuffix, 1).field(c.outputPath1, 10).field(c.outputPath2, 12);
    for (std::size_t i = 0; i < c.reservedA.size(); ++i) a.field(c.reservedA[i], ReservedAWidths[i]);
    std::string out = a.line();

    out += RecordWriter('B')
               .field(c.title, 30).field(c.groupDescriptor, 15).field(c.groupDataNumber, 4)
               .field(c.reservedFlag, 1).field(c.printTotals, 1).field(c.primarySortKey, 4)
               .field(c.secondarySortKey, 4).field(c.reservedCode, 8).field(c.format, 1).field("", 10)
               .line();
    RecordWriter cRecord('C');
    cRecord.field(c.printIf, 50);
    for (const auto& condition : c.reservedConditions) cRecord.field(condition, 50);
    out += cRecord.line();
    for (std::size_t i = 0; i < 3; ++i) out += RecordWriter(static_cast<char>('D' + i)).field(t.lines[i], TemplateLineWidth).line();
    out += RecordWriter('G').field(t.cellMap, TemplateLineWidth).line();

    for (int i = 0; i < TemplateCells; ++i) {
        const PrintCell& cell = t.cells[static_cast<size_t>(i)];
        if (!cell.inUse()) continue;
        out += RecordWriter('H')
                   .field(cell.type, 1).field(cell.size, 2).field(cell.data, 3).field(cell.commas, 1)
                   .field(cell.totals, 1).field(cell.formula, 40).field(std::string(1, cellLetter(i)), 1)
                   .field("", 9)
                   .line();
    }
    for (int i = 0; i < TemplateCells; ++i) {
        if (t.storageEmpty(i)) continue;
        out += RecordWriter('I').field(t.storage[static_cast<size_t>(i)], StorageCellWidth).line();
    }
    return out;
}

bool decodeTemplate(std::string_view bytes, ReportTemplate& tpl) {
    ReportTemplate read = tpl;
    for (std::string_view line : splitLines(bytes))
        if (!readRecord(line, read)) return false;
    tpl = std::move(read);
    return true;
}

TemplateLoad loadTemplate(FileSystem& files, const std::string& path, ReportTemplate& tpl) {
    if (!files.exists(path)) return TemplateLoad::Missing;
    std::string bytes = reportedHere([&] { return files.readAll(path); });
    if (bytes.empty()) return TemplateLoad::Empty;
    return decodeTemplate(bytes, tpl) ? TemplateLoad::Loaded : TemplateLoad::InError;
}

void saveTemplate(FileSystem& files, const std::string& path, const ReportTemplate& tpl, SourcePlace where) {
    saveContent(files, path, encodeTemplate(tpl), where);
}

bool isPlainTemplateName(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127 || c == '/' || c == '\\') return false;
    }
    return true;
}

}  // namespace kv
