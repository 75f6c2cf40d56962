// What the template editor KV0800 works on while it runs: the template and its name, the
// cursor on the three template lines, the view over the 132 columns, the insert mode,
// and the data number picker's list. The screen, the dialogs and the save all take it.
#pragma once

#include <string>

#include "common/context.h"
#include "reports/editor/data_number_picker.h"
#include "reports/editor/report_template.h"

namespace kv {

inline constexpr int FirstEditColumn = 8;    // the first column after a line's label
inline constexpr int LastEditColumn = 131;   // column 132 is never edited
inline constexpr int LastViewOrigin = 52;    // 52 + 79 = 131
inline constexpr int ViewColumns = 80;
inline constexpr int RequestFromCompiler = 290;  // `RequestCode`: a template to correct

struct EditorSession {
    explicit EditorSession(Context& c) : ctx(c), picker(c) {}

    Context& ctx;
    ReportTemplate tpl;
    std::string name;
    bool createdThisRun = false;  // made from the data file menu in this run

    int line = 1;        // 1, 2 header lines; 3 the format line (screen rows 5 to 7)
    int cursorCol = FirstEditColumn;  // screen column 1..80
    int origin = 1;      // template column shown in screen column 1, 1..52
    bool insert = false;
    DataNumberPicker picker;

    // The cursor's template column.
    int column() const { return cursorCol + origin - 1; }
    bool onFormatLine() const { return line == 3; }
    std::string& currentLine() { return tpl.lines[static_cast<size_t>(line - 1)]; }
    // The cell map's letter at template column `col` (1..132), a space outside.
    char cellAt(int col) const {
        return col >= 1 && col <= static_cast<int>(tpl.cellMap.size()) ? tpl.cellMap[static_cast<size_t>(col - 1)] : ' ';
    }
    // The data number picker for the template's data file code.
    std::string pickDataNumber() { return picker.pick(tpl.dataFileCode); }
};

}  // namespace kv
