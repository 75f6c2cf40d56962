// The in-memory report template, the same in the editor and the compiler: the two header
// lines and the format line with the cell map beside it, 26 print cell slots, 26 storage
// cells and the report control information. A new template gets the defaults here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kv {

inline constexpr int TemplateLineWidth = 132;
inline constexpr int TemplateCells = 26;
inline constexpr int StorageCellWidth = 46;      // letter, "=", 44 characters of formula
inline constexpr char FreeSlotType = '\xFF';     // the type of a free print cell slot

// The letter of slot or storage cell `index` (0 = "A" .. 25 = "Z").
inline char cellLetter(int index) { return static_cast<char>('A' + index); }
// The index of a cell letter, or -1 when it is not "A" to "Z".
inline int cellIndex(char letter) { return (letter >= 'A' && letter <= 'Z') ? letter - 'A' : -1; }

// One print cell slot. The texts are kept as the file holds them (padded to their widths
// after a load); the editor may store them shorter, the file pads them on save.
struct PrintCell {
    std::string type = std::string(1, FreeSlotType);  // "A", "D", "P", "N"; char 255 = free
    std::string size;     // alpha: length "01".."99"; numeric: digits left, "0".."8"
    std::string data;     // alpha: data number such as "D12"; numeric: digits right, "0".."3"
    std::string commas;   // numeric: "Y" or "N"
    std::string totals;   // numeric: "Y" or "N" (the cell also appears on total lines)
    std::string formula;  // numeric: the formula, 40 characters

    // A slot is in use (it has a record in the file) unless its type is char 255.
    bool inUse() const { return !type.empty() && type[0] != FreeSlotType; }
    char typeLetter() const { return type.empty() ? ' ' : type[0]; }
    bool isAlpha() const { return typeLetter() == 'A'; }
    // "D", "P" or "N".
    bool isNumeric() const {
        char t = typeLetter();
        return t == 'D' || t == 'P' || t == 'N';
    }
    // A slot the editor may take for a new cell: free, or of no known type.
    bool isAllocatable() const { return !isAlpha() && !isNumeric(); }
    // Makes the slot free again (the other attributes stay, unused).
    void free() { type = std::string(1, FreeSlotType); }
};

// The report control information and the reserved fields the report-running program
// reads; widths are those of the template file.
struct ReportControl {
    std::string title = "untitled";          // 30
    std::string groupDescriptor = "NONE";    // 15
    std::string groupDataNumber = "NONE";    // 4
    std::string reservedFlag = "N";          // 1
    std::string printTotals = "N";           // 1
    std::string primarySortKey = "NONE";     // 4
    std::string secondarySortKey = "NONE";   // 4
    std::string reservedCode = "1234567";    // 8
    std::string format = "S";                // 1: "S" standard, "C" comma-separated
    std::string printIf = "NONE";            // 50
    std::array<std::string, 4> reservedConditions{"NONE", "NONE", "NONE", "NONE"};  // 50 each
    std::string outputPath1;                 // 10
    std::string outputPath2;                 // 12
    std::string categorySuffix = " ";        // 1
    // Reserved fields of the A record, widths 1, 1, 1, 1, 6, 1, 10.
    std::array<std::string, 7> reservedA{"Y", "N", "A", "N", "REPORT", "N", std::string(10, ' ')};

    bool commaSeparated() const { return !format.empty() && format[0] == 'C'; }
    // The output path as one 22-character text (parts 1 and 2 joined).
    std::string outputPath() const;
    // Pads `path` to 22 characters and splits it 10 + 12 into the two parts.
    void setOutputPath(std::string_view path);
};

struct ReportTemplate {
    char dataFileCode = '1';  // "1".."8": which store data file the report reads
    // Lines 0 and 1 are the header lines, line 2 the format line; 132 characters each,
    // columns 1 to 7 the label, column 132 always a space.
    std::array<std::string, 3> lines;
    std::string cellMap;  // 132 characters: the cell's letter where a print cell lies
    std::array<PrintCell, TemplateCells> cells;
    std::array<std::string, TemplateCells> storage;  // 46 characters each: "A=" + formula
    ReportControl control;

    ReportTemplate();

    std::string& formatLine() { return lines[2]; }
    const std::string& formatLine() const { return lines[2]; }

    // Writes `text` into template line `line` (0 to 2) from `column` on; only columns 8
    // to 131 are written, so the label and column 132 stay as they are.
    void writeText(int line, int column, std::string_view text);
    // Places print cell `slot`: its picture into the format line and its letter into the
    // cell map from `column` on (columns 8 to 131 only). Overlaps are the caller's check.
    void placeCell(int slot, int column);
    // Blanks the columns of print cell `slot` on the format line and the cell map.
    void unplaceCell(int slot);

    // The 44-character formula part of storage cell `index` (after the letter and "=").
    std::string storageFormula(int index) const;
    // A storage cell is empty when its formula part is all spaces.
    bool storageEmpty(int index) const;
    // Sets the formula part of storage cell `index`, padded or cut to 44 characters.
    void setStorageFormula(int index, std::string_view formula);
};

// A template for data file `code` with every field at its default; the output path is
// the first 22 characters of `dataPath`, padded with spaces.
ReportTemplate newTemplate(char code, std::string_view dataPath);

// The empty form of one template line: its label ("Header" or "Format" and char 16)
// followed by spaces to 132 characters.
std::string blankTemplateLine(int line);
// `text` cut or padded with spaces to `width`.
std::string fitted(std::string_view text, std::size_t width);

// The name of the store data file that data file code `code` ("1" to "8") names:
// "Inventory", ..., "PTD Summary"; empty for any other code.
std::string dataFileName(char code);

}  // namespace kv
