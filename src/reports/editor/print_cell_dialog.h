// The print cell dialogs: F5 creates the print cell at the cursor on the format line or
// edits the one under it (type, length or digits, data number or formula), then places
// its picture where it does not touch another cell; F6 deletes the cell under the cursor.
#pragma once

#include "reports/editor/editor_session.h"

namespace kv {

void editPrintCell(EditorSession& s);
void deletePrintCell(EditorSession& s);

// Whether print cell `letter`'s picture of `length` columns fits from `start`: every
// column from the start to the one after the picture holds a space or the cell's own
// letter in the cell map (columns past 132 are cut off and count as free).
bool cellFits(const ReportTemplate& tpl, int start, int length, char letter);

}  // namespace kv
