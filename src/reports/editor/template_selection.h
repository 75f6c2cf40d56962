// Choosing the template at the editor's start: the one the compiler sends back, or one
// picked from the "*.rpt" files or typed new; then edit or delete an existing template,
// or choose the data file of a new one. Leaving, deleting and a damaged file end the
// program here.
#pragma once

#include "reports/editor/editor_session.h"

namespace kv {

// Leaves the chosen template in the session: its name, its content (loaded, or new with
// the defaults for its data file) and whether it was made in this run.
void chooseTemplate(EditorSession& s);

}  // namespace kv
