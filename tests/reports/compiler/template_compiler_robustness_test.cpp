// The compiler over damaged template files and random keys: every run ends through a
// normal path and the template file is never changed.
#include <gtest/gtest.h>

#include <random>

#include "reports/compiler/template_compiler.h"
#include "reports/editor/template_file.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Harness;

// One alpha cell and two numeric ones. The third formula has parentheses, an exponent and a
// division, so that noise in the text reaches more of the formula reading.
std::string soundTemplate() {
    ReportTemplate t = newTemplate('1', "");
    t.control.title = "Stock";
    t.writeText(0, 8, "Item");
    t.cells[0] = {"A", "18", "D01", " ", " ", std::string(40, ' ')};
    t.cells[1] = {"D", "5", "2", "Y", "Y", fitted("D08*D14", 40)};
    t.cells[2] = {"D", "9", "3", "N", "Y", fitted("(B+C)/S1-C99*1E30", 40)};
    t.placeCell(0, 8);
    t.placeCell(1, 30);
    t.placeCell(2, 50);
    return encodeTemplate(t);
}

// The sound template with some characters inside its lines replaced by printable noise:
// every line keeps its length, so most of these are read and compiled.
std::string scrambled(std::uint32_t seed) {
    std::string bytes = soundTemplate();
    // The generator's sequence is fixed by the C++ standard, and plain modulo is used instead of a
    // library distribution, so a seed names the same damage on every platform.
    std::mt19937 gen(seed);
    const std::string noise = "0123456789ABCDEZ+-*/().,E D?#$%";
    for (int n = 0; n < 12; ++n) {
        size_t at = gen() % bytes.size();
        // Line ends and the first character of each line are left alone. The test for position 0
        // must come before the look at the preceding byte. A skipped draw is not repeated, so a
        // template gets at most 12 changes.
        if (bytes[at] == '\r' || bytes[at] == '\n' || at == 0 || bytes[at - 1] == '\n') continue;
        bytes[at] = noise[gen() % noise.size()];
    }
    return bytes;
}

std::vector<std::pair<std::string, std::string>> damagedTemplates() {
    std::string sound = soundTemplate();
    // Each entry pairs a label for failure messages with the file's bytes. The one-short case
    // drops only the byte at index 5; the zero case keeps the sound file's length.
    std::vector<std::pair<std::string, std::string>> t = {
        {"random bytes", testing::randomBytes(5, 900)},
        {"garbage lines", "A\r\nZZZZ\r\n\r\n\xFF\xFE\r\nH" + std::string(300, 'x') + "\r\n"},
        {"a line one short", sound.substr(0, 5) + sound.substr(6)},
        {"cut in a line", sound.substr(0, sound.size() / 2)},
        {"no line ends", [&] {
             std::string s;
             for (char c : sound)
                 if (c != '\r' && c != '\n') s += c;
             return s;
         }()},
        {"zero bytes", std::string(sound.size(), '\0')},
    };
    for (std::uint32_t seed = 1; seed <= 12; ++seed) t.push_back({"scrambled " + std::to_string(seed), scrambled(seed)});
    return t;
}

TEST(TemplateCompilerRobustness, DamagedTemplatesEndNormallyAndAreNeverChanged) {
    // 6 hand-made and 12 scrambled templates, each with 3 key scripts, make 54 runs. Each run gets
    // its own harness, so neither files nor state carry over.
    for (const auto& [what, bytes] : damagedTemplates())
        for (std::uint32_t seed : {0u, 1u, 2u}) {
            Harness h;
            h.ctx.state.TemplateName = "STOCK";
            h.ctx.state.RequestCode = 7;
            h.dir.write("STOCK.RPT", bytes);
            // Seed 0 stands for a fixed script of plain answers; the other two seeds give random
            // keys.
            std::string keys = seed == 0 ? "<Enter><Enter><Enter><F1>" : testing::randomKeys(seed, 40);
            h.type(keys);
            TemplateCompiler compiler;
            std::optional<std::string> next;
            // The assignment sits inside the check, so after an exception the next program stays
            // empty and the message below prints "nothing".
            EXPECT_NO_THROW(next = h.run(compiler)) << what << " / " << keys;
            // Which end is reached depends on the damage and the keys, so all are accepted: main
            // menu for an unreadable template, kv0805 after a compile or F1, kv0800 after
            // printing, or a script that ran out of keys.
            EXPECT_TRUE(next == "KV0000" || next == "kv0805" || next == "kv0800" || next == "<script exhausted>")
                << what << ": " << next.value_or("nothing");
            EXPECT_EQ(h.dir.read("STOCK.RPT"), bytes) << what;
        }
}

}  // namespace
}  // namespace kv
