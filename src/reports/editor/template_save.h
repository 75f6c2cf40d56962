// F1 in the editor: asks the name to save under, writes the template file and hands the
// template to the compiler (`kv0810`); Esc there abandons every change and starts the
// editor afresh.
#pragma once

#include <string>

#include "reports/editor/editor_session.h"

namespace kv {

// Returns only when the operator went back to the editor (Backspace at the prompt's first
// position); every other way ends the program by starting the next one.
void saveAndCompile(EditorSession& s);

// "Saving...", "Aborting...", "Compiling...", "Deleting NAME": blinking at row 13, column 11.
void showProgress(Context& ctx, const std::string& text);

}  // namespace kv
