// The editor run in process over a temporary data folder: templates written as fixtures,
// keys typed through the picker and menus, the saved template read back.
#pragma once

#include <string>

#include "reports/editor/report_editor.h"
#include "reports/editor/template_file.h"
#include "support/harness.h"

namespace kv::testing {

struct EditorRun : Harness {
    EditorRun() { ctx.state.ProgramPath = dir.path(); }

    std::optional<std::string> run() {
        ReportEditor editor;
        return Harness::run(editor);
    }
    // A new template "NEW" for data file menu line `menuLine` (1 = Inventory), then `keys`
    // in the editor.
    std::optional<std::string> runNew(const std::string& keys, int menuLine = 1) {
        std::string downs;
        for (int i = 1; i < menuLine; ++i) downs += "<Down>";
        type("NEW<Enter>" + downs + "<Enter><idle 1>" + keys);
        return run();
    }
    // The only template of the folder opened for editing, then `keys`.
    std::optional<std::string> runOpen(const std::string& keys) {
        type("<Enter><Enter><idle 1>" + keys);
        return run();
    }
    void writeTemplate(const std::string& name, const ReportTemplate& tpl) {
        dir.write(name + ".RPT", encodeTemplate(tpl));
    }
    ReportTemplate saved(const std::string& name = "NEW") const {
        ReportTemplate t;
        EXPECT_TRUE(decodeTemplate(dir.read(name + ".RPT"), t)) << name << ".RPT is not a template";
        return t;
    }
    // Columns `from` to `from + count - 1` of a 132-column text.
    static std::string columns(const std::string& text, int from, int count) {
        return text.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count));
    }
};

// `key` typed `times` times.
inline std::string repeated(const std::string& key, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += key;
    return out;
}

// Keys that go to the format line and to screen column 10 (F5 refuses column 8).
inline const std::string ToFormatColumn10 = "<Down><Down><Right><Right>";

}  // namespace kv::testing
