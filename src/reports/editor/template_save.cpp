/*
 * Runs the save dialog in a window over the editor. askSaveName loops until it has a usable name
 * or the operator aborts or goes back, and saveAndCompile acts on that answer. For a save the
 * order matters: the file is written first, then the shared state gets the name, then kv0810 is
 * started, which ends this program.
 */
#include "reports/editor/template_save.h"

#include "common/field_position.h"
#include "common/inkey.h"
#include "common/window_stack.h"
#include "platform/run_error.h"
#include "reports/editor/dialog_prompt.h"
#include "reports/editor/template_file.h"

namespace kv {
namespace {

void clearRow15(Context& ctx, int width) {
    ctx.normalColours();
    ctx.console.locate(15, 15);
    ctx.console.print(std::string(static_cast<size_t>(width), ' '));
}

// The name has a meaning only with Save; the other two kinds leave it empty.
struct SaveAnswer {
    enum Kind { Save, Abort, Back } kind = Save;
    std::string name;
};

// "Save as.... : " until it gives a name that can be a template file.
SaveAnswer askSaveName(EditorSession& s) {
    for (;;) {
        s.ctx.normalColours();
        // Made afresh in each round, so after a refused name the field offers the session's name
        // again and no old backFlag remains.
        FieldEntry entry;
        entry.prompt = SaveAsPrompt;
        entry.position = fieldPosition(11, 11);
        entry.length = 8;
        entry.value = s.name;
        bool escaped = false;
        EditingOptions options;
        options.endedByEsc = &escaped;
        editingFieldEntry(s.ctx, entry, options);
        if (escaped) return {SaveAnswer::Abort, {}};
        // The exit key or an emptied field keeps the session's name. The backFlag test belongs
        // here because going back can also leave the field empty, and that must not save.
        if (entry.value == s.ctx.state.ExitKey || (entry.value.empty() && !entry.backFlag)) return {SaveAnswer::Save, s.name};
        if (entry.backFlag) return {SaveAnswer::Back, {}};
        if (isPlainTemplateName(entry.value)) return {SaveAnswer::Save, entry.value};
        dialogError(s, entry.value, "Invalid selection");
    }
}

// A new template saved under another name leaves no empty template file of the name it
// was started with.
void removeIfEmpty(Context& ctx, const std::string& name) {
    std::string path = ctx.files.resolve(templateFileName(ctx.state.DataPath, name));
    if (!ctx.files.exists(path)) return;
    // Only a file of length 0 goes; one with content is a template in its own right and stays.
    if (reportedHere([&] { return ctx.files.open(path, OpenMode::ReadOnly)->size(); }) == 0)
        reportedHere([&] { ctx.files.remove(path); });
}

}  // namespace

void showProgress(Context& ctx, const std::string& text) {
    // Adding 16 to the foreground makes the text blink: colour 7 becomes 23.
    ctx.console.setColour(int(ctx.state.NormalFg) + 16, int(ctx.state.NormalBg));
    ctx.console.locate(13, 11);
    ctx.console.print(text);
    ctx.normalColours();
    // Brings the text to the screen before the slow work that follows it.
    ctx.console.refresh();
}

void saveAndCompile(EditorSession& s) {
    Context& ctx = s.ctx;
    WindowArgs window;
    window.operation = 1;
    window.rect = {10, 10, 17, 65};
    WINDOW(ctx, window, WindowGeneration::Full);
    ctx.normalColours();
    ctx.console.locate(15, 15);
    ctx.console.print("Press [enter] to save or [ESC] to Abort");

    SaveAnswer answer = askSaveName(s);
    if (answer.kind == SaveAnswer::Back) {
        window.operation = 4;
        WINDOW(ctx, window, WindowGeneration::Full);
        return;
    }
    if (answer.kind == SaveAnswer::Abort) {
        // The prompt "Press [enter] to save or [ESC] to Abort" is 39 characters long.
        clearRow15(ctx, 39);
        showProgress(ctx, "Aborting...");
        ctx.state.RequestCode = 0;
        // Does not return, so an abort never reaches the save below.
        ctx.startProgram("kv0800");
    }
    // Kept before s.name is overwritten, for the comparison after the save.
    const std::string chosenName = s.name;
    s.name = answer.name;
    clearRow15(ctx, 40);
    showProgress(ctx, "Saving...");
    saveTemplate(ctx.files, templateFileName(ctx.state.DataPath, s.name), s.tpl);
    // Comes after the save, so a save that fails removes nothing. A template started as NEW and
    // saved as STOCK loses its empty NEW.RPT.
    if (s.createdThisRun && s.name != chosenName) removeIfEmpty(ctx, chosenName);
    ctx.state.RequestCode = 0;
    ctx.state.TemplateName = s.name;
    window.operation = 4;
    WINDOW(ctx, window, WindowGeneration::Full);
    showProgress(ctx, "Compiling...");
    ctx.startProgram("kv0810");
}

}  // namespace kv
