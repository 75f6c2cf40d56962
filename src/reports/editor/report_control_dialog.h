// The report control information dialog (F8): title, output format, output path, group
// break, totals, sort keys and the print condition, shown once and then edited prompt by
// prompt.
#pragma once

#include "reports/editor/editor_session.h"

namespace kv {

void editReportControl(EditorSession& s);

}  // namespace kv
