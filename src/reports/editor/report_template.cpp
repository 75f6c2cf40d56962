/*
 * Builds and changes the template in memory, keeping its texts at fixed widths so that columns can
 * be turned straight into string positions. Placing a print cell writes its picture on the format
 * line and its letter at the same columns of the cell map; removing it relies on those letters to
 * find the columns again.
 */
#include "reports/editor/report_template.h"

#include "reports/editor/cell_picture.h"

namespace kv {

std::string fitted(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string blankTemplateLine(int line) {
    // Either label is six letters and char 16, seven columns in all, which is why text starts at
    // column 8.
    std::string label = line == 2 ? "Format\x10" : "Header\x10";
    return fitted(label, TemplateLineWidth);
}

ReportTemplate::ReportTemplate() : cellMap(TemplateLineWidth, ' ') {
    for (int i = 0; i < 3; ++i) lines[static_cast<size_t>(i)] = blankTemplateLine(i);
    for (int i = 0; i < TemplateCells; ++i)
        storage[static_cast<size_t>(i)] = fitted(std::string(1, cellLetter(i)) + "=", StorageCellWidth);
    control.setOutputPath("");
}

namespace {
constexpr int FirstTextColumn = 8;
constexpr int LastTextColumn = 131;
}  // namespace

void ReportTemplate::writeText(int line, int column, std::string_view text) {
    std::string& target = lines[static_cast<size_t>(line)];
    target.resize(TemplateLineWidth, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        // Columns count from 1 and string positions from 0. What falls outside is dropped, not
        // wrapped: "ABCD" at column 130 leaves "AB" in 130 and 131.
        if (c >= FirstTextColumn && c <= LastTextColumn) target[static_cast<size_t>(c - 1)] = text[i];
    }
}

void ReportTemplate::placeCell(int slot, int column) {
    std::string picture = cellPicture(cells[static_cast<size_t>(slot)]);
    writeText(2, column, picture);
    cellMap.resize(TemplateLineWidth, ' ');
    for (std::size_t i = 0; i < picture.size(); ++i) {
        int c = column + static_cast<int>(i);
        // The same limits as in writeText, so a picture cut at the edge has letters only under the
        // part that was written.
        if (c >= FirstTextColumn && c <= LastTextColumn) cellMap[static_cast<size_t>(c - 1)] = cellLetter(slot);
    }
}

void ReportTemplate::unplaceCell(int slot) {
    formatLine().resize(TemplateLineWidth, ' ');
    cellMap.resize(TemplateLineWidth, ' ');
    // The columns are found by letter, not worked out from the picture, so this still works after
    // the cell's size has been changed.
    for (std::size_t i = 0; i < cellMap.size(); ++i)
        if (cellMap[i] == cellLetter(slot)) {
            cellMap[i] = ' ';
            formatLine()[i] = ' ';
        }
}

std::string ReportTemplate::storageFormula(int index) const {
    std::string_view text = storage[static_cast<size_t>(index)];
    // The min keeps substr in range for a text shorter than two characters, which then gives an
    // all-space formula.
    return fitted(text.substr(std::min<size_t>(2, text.size())), StorageCellWidth - 2);
}

bool ReportTemplate::storageEmpty(int index) const {
    return storageFormula(index).find_first_not_of(' ') == std::string::npos;
}

void ReportTemplate::setStorageFormula(int index, std::string_view formula) {
    storage[static_cast<size_t>(index)] =
        std::string(1, cellLetter(index)) + "=" + fitted(formula, StorageCellWidth - 2);
}

std::string ReportControl::outputPath() const { return fitted(outputPath1, 10) + fitted(outputPath2, 12); }

void ReportControl::setOutputPath(std::string_view path) {
    std::string padded = fitted(path, 22);
    // Padding first makes both cuts valid for a short path: "C:\REPORTS\OUT.TXT" becomes
    // "C:\REPORTS" and "\OUT.TXT" with four spaces.
    outputPath1 = padded.substr(0, 10);
    outputPath2 = padded.substr(10);
}

ReportTemplate newTemplate(char code, std::string_view dataPath) {
    ReportTemplate t;
    t.dataFileCode = code;
    if (code == '5') {
        t.control.groupDescriptor = "WEEK";
        t.control.groupDataNumber = "D93";
    }
    t.control.setOutputPath(dataPath);
    return t;
}

std::string dataFileName(char code) {
    static const std::array<std::string_view, 8> names = {"Inventory", "Payroll", "Sales Item", "Hourly",
                                                          "Financial", "CUR Summary", "WTD Summary", "PTD Summary"};
    // The check must come before the lookup, since the code is used as an index: "1" gives 0 and
    // "8" gives 7, the last name.
    if (code < '1' || code > '8') return "";
    return std::string(names[static_cast<size_t>(code - '1')]);
}

}  // namespace kv
