// The template editor's screen: the title row with the insert status, the two rulers
// and the three template lines seen through the 80-column view, the key help window and
// the status line naming the template and its data file.
#pragma once

#include <string>

#include "reports/editor/editor_session.h"

namespace kv {

// The number ruler, 132 characters: the three digits of 10 x k at columns 10k - 1 to
// 10k + 1.
std::string numberRuler();
// The tick ruler, 132 characters: "....*....|" thirteen times and "..". On the screen the
// "*" is a small square and the "|" a vertical bar; the printed listing uses `plain`.
std::string tickRuler(bool plain);

// Rows 1, 2 and 8, the key help window (opened on the window stack, where it stays for
// the run) and a blank row 24.
void drawEditorFrame(EditorSession& s);
// Rows 3 and 4, the rulers from the view origin, in bright colours.
void drawRulers(EditorSession& s);
// Rows 3 to 7 from the view origin; at origin 1 or 52 the short 100 Hz tone says the
// view has reached an end.
void redrawView(EditorSession& s);
// One template line (1 to 3) from the view origin, in highlight colours.
void redrawLine(EditorSession& s, int line);
// "Insert is on " (blinking) or "Insert is off" at row 1, column 67, and the cursor shape
// of the mode.
void showInsertStatus(EditorSession& s);
// Row 24: "Editing report template [name] for use with ... file data." centred.
void writeStatusLine(EditorSession& s);
// The cursor shape of the insert mode (a half block on, a full block off).
void restoreCursorShape(EditorSession& s);

}  // namespace kv

namespace kv {
// Ins: flips the insert mode and shows it (the editor and the storage cells window share it).
inline void toggleInsertMode(EditorSession& s) {
    s.insert = !s.insert;
    showInsertStatus(s);
}
}  // namespace kv
