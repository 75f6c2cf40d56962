// The editor over odd but well-formed templates and random keys: every run ends through a
// normal path, an unsaved template file is never changed and a saved one reads back.
#include <gtest/gtest.h>

#include <random>

#include "reports/editor/editor_run.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::EditorRun;

// Random keys with the editor's own function keys mixed in.
std::string editorKeys(std::uint32_t seed, int count) {
    static const char* const editorOnly[] = {"<F5>", "<F6>", "<F7>", "<F8>", "<CtrlP>", "<ShiftTab>", "<Ins>", "Y"};
    std::mt19937 gen(seed);
    std::string keys;
    for (int i = 0; i < count; ++i)
        keys += gen() % 4 == 0 ? std::string(editorOnly[gen() % 8]) : testing::randomKeys(static_cast<std::uint32_t>(gen()), 1);
    return keys;
}

std::vector<std::pair<std::string, ReportTemplate>> oddTemplates() {
    std::vector<std::pair<std::string, ReportTemplate>> t;
    ReportTemplate cells = newTemplate('5', "");
    for (int i = 0; i < 8; ++i) {
        cells.cells[static_cast<size_t>(i)] = PrintCell{"N", "8", "3", "Y", "Y", "D12"};
        cells.placeCell(i, 8 + 16 * i);  // the last one runs past column 131
    }
    t.push_back({"cells to the end of the line", cells});
    ReportTemplate stray = newTemplate('1', "");
    stray.cellMap.replace(20, 5, "QQQ~~");  // letters of free slots and a character no cell has
    stray.formatLine().replace(20, 5, "#####");
    stray.lines[0][131] = 'X';  // text in column 132
    t.push_back({"a cell map of free slots", stray});
    ReportTemplate full = newTemplate('9', "");
    for (auto& cell : full.cells) cell = PrintCell{"A", "0", "", "", "", ""};
    t.push_back({"an unknown data file and cells of no length", full});
    return t;
}

TEST(ReportEditorRobustness, OddTemplatesAndRandomKeysEndNormally) {
    for (const auto& [what, tpl] : oddTemplates())
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            EditorRun h;
            const std::string bytes = encodeTemplate(tpl);
            h.dir.write("ODD.RPT", bytes);
            const std::string keys = editorKeys(seed, 120);
            std::optional<std::string> next;
            EXPECT_NO_THROW(next = h.runOpen(keys)) << what << " / " << keys;
            EXPECT_TRUE(next == "kv0810" || next == "kv0800" || next == "KV0000" || next == "<script exhausted>")
                << what << ": " << next.value_or("nothing");
            EXPECT_FALSE(h.console.shows(" ERROR #")) << what << " / " << keys;  // no failure reached the handler
            if (next == "kv0810") {
                ReportTemplate saved;
                EXPECT_TRUE(decodeTemplate(h.dir.read(h.ctx.state.TemplateName + ".RPT"), saved)) << what;
            } else {
                EXPECT_EQ(h.dir.read("ODD.RPT"), bytes) << what << " / " << keys;
            }
        }
}

}  // namespace
}  // namespace kv
