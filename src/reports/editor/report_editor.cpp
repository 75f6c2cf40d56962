/*
 * Prepares the store and the screen, then builds one session that the drawing, the template choice
 * and the key loop share. The template must be chosen before the view is redrawn, because the
 * redraw and the status line come from the session.
 */
#include "reports/editor/report_editor.h"

#include "reports/editor/editor_screen.h"
#include "reports/editor/editor_session.h"
#include "reports/editor/template_editor.h"
#include "reports/editor/template_selection.h"
#include "store/store_access.h"

namespace kv {
void ReportEditor::run(Context& ctx) {
    holdStoreForChanges(ctx);
    Console& con = ctx.console;
    ctx.normalColours();
    // Back from the compiler, its message stays on the screen under the editor's.
    if (int(ctx.state.RequestCode) == RequestFromCompiler) {
        con.locate(1, 1);
    } else {
        con.cls();
    }
    ctx.state.EditorColumn = 1;

    EditorSession session(ctx);
    drawEditorFrame(session);
    showInsertStatus(session);
    chooseTemplate(session);
    redrawView(session);
    writeStatusLine(session);
    TemplateEditor(session).run();
}

}  // namespace kv
