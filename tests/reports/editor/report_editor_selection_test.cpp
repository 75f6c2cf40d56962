/*
 * Drives the report editor with scripted keys and checks the program it names next, the shared
 * state, the screen and the files left in the data folder. The first group covers picking,
 * creating and deleting a template; the second covers saving it under a name. A new name makes an
 * empty .RPT file at once, which has to be gone again when the user leaves or saves under another
 * name. A run whose keys end while the editor still waits stops there, which lets a test look at a
 * prompt. Failure cases refuse a file call and compare what is left afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "reports/editor/editor_run.h"
#include "support/faulty_file_system.h"
#include "support/refused_call_run.h"
#include "tools/lib/demo_reports.h"

namespace kv {
namespace {

using testing::EditorRun;

const std::string Exit = std::string("\0;", 2);

TEST(TemplateSelection, LeavingThePickerOrTheMenusGoesToTheMainMenu) {
    // The cases without a template type a new name, apart from the first, which leaves the picker
    // itself. With OLD present, Enter picks it and its menu opens: Enter there edits, one Down and
    // Enter deletes, two Downs and Enter leave.
    const struct {
        const char* keys;
        bool withTemplate;
    } cases[] = {
        {"<F1>", false},
        {"NEW<Enter><Down><Down><Down><Down><Down><Down><Down><Down><Enter>", false},
        {"NEW<Enter><F1>", false},
        {"<Enter><F1>", true},
        {"<Enter><Down><Down><Enter>", true},
    };
    for (const auto& c : cases) {
        EditorRun h;
        if (c.withTemplate) h.writeTemplate("OLD", newTemplate('1', ""));
        h.type(c.keys);
        EXPECT_EQ(h.run(), "KV0000") << c.keys;
        EXPECT_FALSE(h.dir.exists("NEW.RPT")) << c.keys;  // no empty template left behind
        EXPECT_EQ(h.dir.exists("OLD.RPT"), c.withTemplate) << c.keys;
    }
}

TEST(TemplateSelection, ANewNameAsksForItsDataFile) {
    EditorRun h;
    h.type("NEW<Enter>");
    h.run();
    EXPECT_EQ(h.console.trimmedRow(24), "Report does not exist - Select file to report from...");
    EXPECT_EQ(h.console.attrAt(24, 1), attributeOf(1 + 16, 7));
    EXPECT_TRUE(h.console.shows(" Financial file"));
    EXPECT_EQ(h.dir.read("NEW.RPT"), "");

    EditorRun financial;
    // The 5 picks the fifth data file, the financial one, whose code is what the saved template
    // must carry.
    EXPECT_EQ(financial.runNew("<F1><Enter>", 5), "kv0810");
    ReportTemplate t = financial.saved();
    EXPECT_EQ(t.dataFileCode, '5');
    // The trailing blank is the padding of the four-character field in the file; newTemplate
    // itself sets D93.
    EXPECT_EQ(t.control.groupDataNumber, "D93 ");
    EXPECT_TRUE(financial.console.shows("Financial file data."));
}

TEST(TemplateSelection, DeletingAReportRemovesItsFilesAndRebuildsTheDirectory) {
    EditorRun h;
    h.writeTemplate("OLD", newTemplate('1', ""));
    h.dir.write("OLD.PRE", "compiled");
    h.type("<Enter><Down><Enter>");
    EXPECT_EQ(h.run(), "kv0805");
    // No rebuilt directory is read here: the test covers the hand-over, with kv0805 as the next
    // program and RequestCode 1.
    EXPECT_EQ(h.ctx.state.RequestCode, 1);
    for (const char* name : {"OLD.RPT", "OLD.PRE", "OLD.idx", "OLD.pre", "OLD.rpt"}) EXPECT_FALSE(h.dir.exists(name)) << name;
    EXPECT_TRUE(h.console.shows("Deleting OLD"));
}

TEST(TemplateSelection, TheCompilerSendsTheTemplateStraightToItsMenu) {
    EditorRun h;
    h.writeTemplate("OLD", newTemplate('3', ""));
    h.writeTemplate("OTHER", newTemplate('1', ""));
    // RequestCode 290 with a TemplateName skips the picker. OLD belongs to another data file, so
    // the status line below would give it away if it had been opened instead.
    h.ctx.state.RequestCode = 290;
    h.ctx.state.TemplateName = "OTHER";
    h.console.putText(11, 11, "1 error(s) found", 7);
    h.type("<Enter><idle 1>");
    h.run();
    EXPECT_TRUE(h.console.shows("Editing report template [OTHER] for use with Inventory file data."));
    EXPECT_EQ(h.ctx.state.EditorColumn, 1);
}

TEST(TemplateSelection, ANameFromTheCompilerThatCannotBeAFileGoesToThePicker) {
    EditorRun h;
    h.ctx.state.RequestCode = 290;
    h.ctx.state.TemplateName = "../KV";
    h.run();
    EXPECT_TRUE(h.console.shows("Use arrow keys to select or enter file name"));
}

TEST(TemplateSelection, ATemplateSpelledInSmallLettersIsSavedUnderItsOwnSpelling) {
    EditorRun h;
    h.dir.write("stock.rpt", encodeTemplate(newTemplate('1', "")));
    EXPECT_EQ(h.runOpen("HELLO<F1><Enter>"), "kv0810");
    // The one template file, beside the store's lock files.
    PosixFileSystem files;
    std::vector<std::string> templates;
    // The length is tested first because size() - 4 is unsigned and would wrap round for a shorter
    // name, making substr throw.
    for (const std::string& name : files.listFiles(h.dir.path()))
        if (name.size() < 4 || name.substr(name.size() - 4) != ".LCK") templates.push_back(name);
    EXPECT_EQ(templates, std::vector<std::string>{"stock.rpt"});
    EXPECT_NE(h.dir.read("stock.rpt").find("HELLO"), std::string::npos);
}

TEST(TemplateSelection, ADamagedTemplateEndsAtTheMainMenu) {
    EditorRun h;
    h.dir.write("BAD.RPT", "Xnot a template\r\n");
    h.type("<Enter><Enter>x<Esc><Enter>");
    EXPECT_EQ(h.run(), "KV0000");
    EXPECT_EQ(h.console.trimmedRow(1), "FILE CONTAINS ERRORS...");
    EXPECT_EQ(h.dir.read("BAD.RPT"), "Xnot a template\r\n");
}

// A file the editor cannot open or remove ends on the error screen at the editor's own
// call, not inside the file system.
TEST(TemplateSelection, AFileFailureShowsTheLineOfTheEditorsCall) {
    using testing::RefusedCall;
    const std::string toExit = "NEW<Enter>" + testing::repeated("<Down>", 8) + "<Enter>";
    // Four Downs reach the fifth entry, the financial file, whose list KVDDFINA.1 is what the last
    // keys make the data number picker read.
    const std::string financialList = "NEW<Enter>" + testing::repeated("<Down>", 4) + "<Enter><idle 1>" +
                                      testing::ToFormatColumn10 + "<F5>N22NN?";
    // callText quotes the editor's source line that makes the refused call, so a change to one of
    // those lines has to be made here too.
    const struct {
        const char* file;
        RefusedCall call;
        std::string keys;
        const char* source;
        const char* callText;
    } cases[] = {
        {"OLD.RPT", RefusedCall::Open, "<Enter>", "src/reports/editor/template_selection.cpp",
         "return s.ctx.files.open(path, OpenMode::ReadOnly)->size();"},
        {"OLD.PRE", RefusedCall::Remove, "<Enter><Down><Enter>", "src/reports/editor/template_selection.cpp",
         "removal.commit();"},
        {"NEW.RPT", RefusedCall::Remove, toExit, "src/reports/editor/template_selection.cpp",
         "ctx.files.remove(ctx.files.resolve(path));"},
        // A new template saved under another name removes the empty one it began as.
        {"NEW.RPT", RefusedCall::Remove, "NEW<Enter><Enter><idle 1><F1>OTHER<Enter>",
         "src/reports/editor/template_save.cpp", "reportedHere([&] { ctx.files.remove(path); });"},
        {"KVDDFINA.1", RefusedCall::Open, financialList, "src/reports/editor/data_number_picker.cpp",
         "return ctx_.files.readAll(path);"},
    };
    for (const auto& c : cases) {
        EditorRun h;
        // The files are laid out for each case, whether it needs them or not, so that a missing
        // file cannot be mistaken for the refused call.
        h.writeTemplate("OLD", newTemplate('1', ""));
        h.dir.write("OLD.PRE", "compiled");
        h.dir.write("KVDDFINA.1", std::string(85 * 42, ' '));
        h.type(c.keys);
        ReportEditor editor;
        std::string row = testing::errorRowWhenRefused(h, editor, c.file, c.call);
        EXPECT_NE(row.find(testing::refusedAt(c.source, c.callText)), std::string::npos) << c.keys << ": " << row;
    }
}

TEST(TemplateSelection, ADeleteThatFailsPartWayKeepsEveryFileOfTheReport) {
    EditorRun h;
    h.writeTemplate("OLD", newTemplate('1', ""));
    const std::string templateBytes = h.dir.read("OLD.RPT");
    h.dir.write("OLD.PRE", "compiled");
    h.type("<Enter><Down><Enter>");
    ReportEditor editor;
    // The template goes last: its removal refused, the compiled report must come back.
    std::string row = testing::errorRowWhenRefused(h, editor, "OLD.RPT", testing::RefusedCall::Remove);
    EXPECT_NE(row.find("ERROR # 70"), std::string::npos) << row;
    EXPECT_EQ(h.dir.read("OLD.PRE"), "compiled");
    EXPECT_EQ(h.dir.read("OLD.RPT"), templateBytes);
}

TEST(TemplateSave, F1SavesUnderTheNameAndStartsTheCompiler) {
    EditorRun h;
    // Enter at the name prompt accepts the name already offered, NEW.
    EXPECT_EQ(h.runNew("HELLO<F1><Enter>"), "kv0810");
    EXPECT_EQ(h.ctx.state.TemplateName, "NEW");
    EXPECT_EQ(h.ctx.state.RequestCode, 0);
    EXPECT_EQ(EditorRun::columns(h.saved().lines[0], 8, 5), "HELLO");
    EXPECT_TRUE(h.console.shows("Compiling..."));
    EXPECT_EQ(h.console.attrAt(13, 11), attributeOf(7 + 16, 1));

    EditorRun other;
    // Typed text replaces the offered name: the result is OTHER, with nothing of NEW left in it.
    EXPECT_EQ(other.runNew("<F1>OTHER<Enter>"), "kv0810");
    EXPECT_EQ(other.ctx.state.TemplateName, "OTHER");
    EXPECT_TRUE(other.dir.exists("OTHER.RPT"));

    EditorRun exitKey;
    EXPECT_EQ(exitKey.runNew("<F1><F1>"), "kv0810");
    EXPECT_EQ(exitKey.ctx.state.TemplateName, "NEW");
}

TEST(TemplateSave, EscAbandonsEveryChangeAndBackReturnsToTheEditor) {
    EditorRun esc;
    ReportTemplate old = newTemplate('1', "");
    esc.writeTemplate("OLD", old);
    // Esc at the name prompt drops the edit and names kv0800, the editor's own program, as the
    // next one, so the user starts over there.
    EXPECT_EQ(esc.runOpen("HELLO<F1><Esc>"), "kv0800");
    EXPECT_EQ(esc.dir.read("OLD.RPT"), encodeTemplate(old));
    EXPECT_EQ(esc.ctx.state.RequestCode, 0);
    EXPECT_TRUE(esc.console.shows("Aborting..."));

    EditorRun back;
    // Bs at the name prompt goes back to the lines with the cursor still at column 8, where the X
    // lands.
    EXPECT_EQ(back.runNew("<F1><Bs>X<F1><Enter>"), "kv0810");
    EXPECT_EQ(EditorRun::columns(back.saved().lines[0], 8, 2), "X ");
}

TEST(TemplateSave, ANameThatCannotBeAFileIsAskedAgain) {
    for (const char* name : {"A..B", "A/B", "A\\B"}) {
        EditorRun h;
        EditorRun refused;
        // Two runs are needed: this one stops at the error message so that it can be seen, the
        // other goes on past it.
        refused.runNew(std::string("<F1>") + name + "<Enter>");
        EXPECT_TRUE(refused.console.shows(std::string("Data entry error [ ") + name + " ]")) << name;
        // Esc here answers the error and the name is asked for again, unlike Esc at the prompt,
        // which abandons the edit.
        EXPECT_EQ(h.runNew(std::string("<F1>") + name + "<Enter><Esc>SAFE<Enter>"), "kv0810") << name;
        EXPECT_EQ(h.ctx.state.TemplateName, "SAFE");
        EXPECT_FALSE(h.dir.exists("NEW.RPT"));  // the empty file of the first name went
    }
}

TEST(TemplateSave, ASaveThatFailsReachesTheErrorHandlerAndKeepsTheOldTemplate) {
    const struct {
        const char* what;
        std::function<void(testing::FaultyFileSystem&)> fault;
    } faults[] = {
        {"refused write", [](testing::FaultyFileSystem& f) { f.refuseWrite(1, 70); }},
        {"disk full", [](testing::FaultyFileSystem& f) { f.diskFullAfter(100); }},
    };
    const std::string old = encodeTemplate(newTemplate('1', ""));
    for (const auto& c : faults) {
        EditorRun h;
        h.writeTemplate("OLD", newTemplate('1', ""));
        testing::FaultyFileSystem files;
        c.fault(files);
        // The harness's own context would use its normal file system. This one shares its console,
        // devices and state, so h can still be checked after the run.
        Context ctx(h.console, h.printer, h.clock, h.launcher, files, h.ctx.state);
        h.type("<Enter><Enter><idle 1>HELLO<F1><Enter>");
        ReportEditor editor;
        std::optional<std::string> next;
        try {
            // runProgram is called directly, so running out of keys arrives as an exception and is
            // turned into the text that Harness::run gives.
            next = runProgram(ctx, editor);
        } catch (const testing::ScriptExhausted&) {
            next = "<script exhausted>";
        }
        // The handler shows the failure and waits for Enter before the main menu.
        EXPECT_EQ(next, "<script exhausted>") << c.what;
        EXPECT_TRUE(h.console.shows("PROG. KV0800 ERROR #")) << c.what;
        EXPECT_EQ(h.dir.read("OLD.RPT"), old) << c.what;
    }
}

TEST(TemplateSave, TheDemoTemplatesSaveBackByteForByte) {
    // Saved at once, or after dialogs left with F1 (a cell edit, the control information,
    // the storage cells).
    for (const char* keys : {"<F1><Enter>", "<Down><Down><Right><F5><F1><F8><F1><F7><F1><F1><Enter>"})
        for (const auto& [name, content] : demoReportFiles("")) {
            EditorRun h;
            h.dir.write(name, content);
            EXPECT_EQ(h.runOpen(keys), "kv0810") << name << " / " << keys;
            // Comparing raw bytes shows that reading and writing agree on the width and padding of
            // the fields, and that opening a dialog and leaving it changes nothing.
            EXPECT_EQ(h.dir.read(name), content) << name << " / " << keys;
        }
}

}  // namespace
}  // namespace kv
