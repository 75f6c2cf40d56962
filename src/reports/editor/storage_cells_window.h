// The storage cells window (F7): the 26 storage cells "A=" to "Z=" with their formulas,
// twelve at a time, edited in place with the editor's insert mode and the data number
// picker behind "?".
#pragma once

#include "reports/editor/editor_session.h"

namespace kv {

void editStorageCells(EditorSession& s);

}  // namespace kv
