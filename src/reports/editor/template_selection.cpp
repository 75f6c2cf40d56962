/*
 * Turns a name into a session ready for editing. pickName takes the name from the shared state or
 * the file picker, and chooseTemplate makes sure that a file of that name exists. The length of
 * the file then picks the branch: 0 leads to the choice of a data file, any other length to the
 * edit or delete menu. Both branches that return fill the session's template and set
 * createdThisRun, which the save step reads later.
 */
#include "reports/editor/template_selection.h"

#include "common/dir_picker.h"
#include "common/errbeep.h"
#include "common/program.h"
#include "common/select_menu.h"
#include "common/window_stack.h"
#include "platform/run_error.h"
#include "reports/editor/template_file.h"
#include "reports/editor/template_file_error.h"
#include "reports/editor/template_save.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr int PickerPlace = 3;
constexpr int MenuPlace = 5;
constexpr int RequestReportDeleted = 1;

std::string pickName(EditorSession& s) {
    // The name from the shared state must pass the same test as a typed one, since it too becomes
    // part of a path. If it fails, the picker opens as usual.
    if (int(s.ctx.state.RequestCode) == RequestFromCompiler && isPlainTemplateName(s.ctx.state.TemplateName))
        return s.ctx.state.TemplateName;
    for (;;) {
        std::string name = DIRFULL(s.ctx, s.ctx.state.DataPath + "*.rpt", PickerPlace);
        // Compared before the trailing spaces are cut, so the exit key is seen just as the picker
        // gave it.
        if (name == s.ctx.state.ExitKey) exitToMenu(s.ctx);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // A name of nothing but spaces opens the picker again without a message.
        if (name.empty()) continue;
        if (isPlainTemplateName(name)) return name;
        // The name becomes a file name in the data folder: nothing else is taken.
        std::string message;
        ERRBEEP(s.ctx, message, name);
    }
}

int menuChoice(Context& ctx, std::initializer_list<const char*> items) {
    SelectArgs menu;
    int n = 0;
    // The count goes up before it is used, so the items fill places 1 to n and the selection can
    // be compared with 1 for the first item.
    for (const char* item : items) menu.choices[static_cast<size_t>(++n)] = item;
    menu.count = n;
    menu.place = MenuPlace;
    SELECT(ctx, menu, WindowGeneration::Full);
    return menu.selection;
}

// Removes the report's files, all of them or none, and has the report directory rebuilt.
[[noreturn]] void deleteReport(EditorSession& s) {
    Context& ctx = s.ctx;
    WindowArgs window;
    window.operation = 1;
    window.rect = {10, 10, 17, 65};
    WINDOW(ctx, window, WindowGeneration::Full);
    showProgress(ctx, "Deleting " + s.name);
    const std::string base = ctx.state.DataPath + s.name;
    StoreTransaction removal(ctx.files, ctx.state.DataPath);
    for (const char* extension : {".pre", ".idx", ".rpt"}) removal.remove(ctx.files.resolve(base + extension));
    // Must come before startProgram, which does not return: kv0805 has to find the files already
    // gone.
    removal.commit();
    ctx.state.RequestCode = RequestReportDeleted;
    ctx.startProgram("kv0805");
}

void editOrDelete(EditorSession& s, const std::string& path) {
    int choice = menuChoice(s.ctx, {"    Edit report", "   Delete report", " Exit to main menu"});
    if (choice == 2) deleteReport(s);
    // Choice 2 has not come back, so here the exit item and any value outside the menu leave, and
    // only 1 goes on.
    if (choice != 1) exitToMenu(s.ctx);
    // Loaded into a template of its own, so the session's template is replaced only by one that
    // was read whole.
    ReportTemplate loaded;
    // Empty and Missing count as errors too, because the caller found a file with content just
    // before.
    if (loadTemplate(s.ctx.files, path, loaded) != TemplateLoad::Loaded) templateFileInError(s.ctx);
    s.tpl = std::move(loaded);
    s.createdThisRun = false;
}

void chooseDataFile(EditorSession& s, const std::string& path) {
    Context& ctx = s.ctx;
    ctx.console.setColour(int(ctx.state.HighlightFg) + 16, int(ctx.state.HighlightBg));
    ctx.console.locate(24, 1);
    ctx.console.print("Report does not exist - Select file to report from...");
    ctx.normalColours();
    int choice = menuChoice(ctx, {" Inventory file", " Payroll file", " Sales items file", " Hourly file",
                                  " Financial file", " CUR summary", " WTD summary", " PTD summary",
                                  " Exit to main menu"});
    ctx.console.locate(24, 1);
    ctx.console.print(std::string(79, ' '));
    // Items 1 to 8 are data files; item 9 and any value outside the menu leave the editor.
    if (choice < 1 || choice > 8) {
        // Nothing was made: the empty file taken for the new name goes again.
        reportedHere([&] { ctx.files.remove(ctx.files.resolve(path)); });
        exitToMenu(ctx);
    }
    // The data file is passed on as a digit character: choice 3, the sales items file, becomes
    // '3'.
    s.tpl = newTemplate(static_cast<char>('0' + choice), ctx.state.DataPath);
    s.createdThisRun = true;
}

}  // namespace

void chooseTemplate(EditorSession& s) {
    s.name = pickName(s);
    const std::string path = s.ctx.files.resolve(templateFileName(s.ctx.state.DataPath, s.name));
    // A new name gets its empty template file at once, as an existing one keeps its own.
    if (!s.ctx.files.exists(path)) saveContent(s.ctx.files, path, "");
    // The length decides, not whether the file was made just now, so an empty file left from an
    // earlier run also counts as a new template.
    if (reportedHere([&] { return s.ctx.files.open(path, OpenMode::ReadOnly)->size(); }) == 0) {
        chooseDataFile(s, path);
    } else {
        editOrDelete(s, path);
    }
}

}  // namespace kv
