// kv_fuzz_seeds FOLDER
//
// Writes the seed corpus of every fuzz target into FOLDER/TARGET/, made by the project's
// own builders: the demo store's records and numbers, the demo report templates and
// their formulas, the block the menu hands over for the demo settings, the example
// settings file, and pictures as the programs write them. A folder is written afresh.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/shared_state.h"
#include "common/suite_block.h"
#include "platform/screen_grid.h"
#include "reports/compiler/formula_sources.h"
#include "reports/editor/template_file.h"
#include "store/mbf.h"
#include "store/store_files.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/demo_store.h"

namespace {

using Seeds = std::vector<std::string>;

std::string withTag(char tag, std::string_view rest) { return std::string(1, tag) + std::string(rest); }

std::vector<std::pair<std::string, std::string>> demoFiles() {
    return kv::demoStoreFiles(kv::buildDemoStore(kv::DateTime{2026, 3, 2, 12, 0, 0}), "1");
}

// The first record of each store file of the demo, its layout's index first.
Seeds recordSeeds() {
    Seeds seeds;
    const auto& kinds = kv::storeFileKinds();
    for (const auto& [name, bytes] : demoFiles()) {
        const kv::StoreFileInfo* info = kv::storeFileKindOf(name);
        if (!info) continue;
        auto length = static_cast<std::size_t>(info->layout->recordLength());
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].kind == info->kind && bytes.size() >= length)
                seeds.push_back(withTag(static_cast<char>(i), bytes.substr(0, length)));
    }
    return seeds;
}

// The bytes of numbers of the demo's first records (8 from each number's first byte),
// and a few values written by the codecs.
Seeds mbfSeeds() {
    Seeds seeds;
    for (const auto& [name, bytes] : demoFiles()) {
        const kv::StoreFileInfo* info = kv::storeFileKindOf(name);
        if (!info || bytes.size() < static_cast<std::size_t>(info->layout->recordLength())) continue;
        for (const kv::FieldDef& f : info->layout->fields()) {
            if (f.type != kv::FieldType::Single && f.type != kv::FieldType::Double) continue;
            std::string number = bytes.substr(static_cast<std::size_t>(f.offset), 8);
            if (number.size() == 8 && seeds.size() < 64) seeds.push_back(number);
        }
    }
    for (double v : {0.0, 1000.0, -1.0, 0.1, 1e30}) {
        auto d = kv::encodeMbfDouble(v);
        seeds.emplace_back(d.begin(), d.end());
    }
    return seeds;
}

Seeds templateSeeds() {
    Seeds seeds;
    for (const auto& [name, bytes] : kv::demoReportFiles("/srv/kv/data/")) seeds.push_back(bytes);
    return seeds;
}

// The demo templates whole (tag 0) and every formula they hold (tag 1).
Seeds compilerSeeds() {
    Seeds seeds;
    for (const std::string& bytes : templateSeeds()) seeds.push_back(withTag(0, bytes));
    for (const kv::DemoReport& report : kv::demoReports()) {
        for (const kv::PrintCell& cell : report.report.cells)
            if (auto source = kv::printCellFormula(cell)) seeds.push_back(withTag(1, source->text));
        for (int i = 0; i < kv::TemplateCells; ++i)
            if (auto source = kv::storageCellFormula(report.report, i)) seeds.push_back(withTag(1, source->text));
    }
    seeds.push_back(withTag(1, "(D5+D6)*D7>'A' AND TOT12<=GRP13"));
    return seeds;
}

kv::SettingsEnvironment seedEnvironment() {
    kv::SettingsEnvironment env;
    env.home = "/home/cook";
    env.user = "cook";
    env.programFolder = "/opt/kv/";
    return env;
}

// The block the menu hands over for the demo settings (tag 1), with a slot of the
// programs around the suite, and an empty and a drawn screen file (tag 0).
Seeds stateSeeds() {
    kv::Settings settings = kv::defaultSettings(seedEnvironment());
    kv::SharedState block;
    kv::fillSuiteBlock(block, settings, settings.stores.front());
    block.RequestCode = 290;
    block.TemplateName = "STOCKUSE";
    block.setSlot("ShiftState", std::string("\x01\xFF", 2), "HelpKey");
    kv::ScreenGrid screen;
    screen.at(1, 1) = kv::Cell{0xC9, 0x1F};
    return {withTag(1, kv::encodeSharedState(block)), withTag(0, kv::ScreenGrid().toBytes()),
            withTag(0, screen.toBytes())};
}

Seeds settingsSeeds() {
    std::ifstream example(KV_SOURCE_DIR "/config/settings.example", std::ios::binary);
    std::stringstream text;
    text << example.rdbuf();
    return {text.str(), "store = 2, HARBOUR GRILL, \"    I\"\ntoday = 2026-03-02 08:30\nprinter = file /dev/null\n"};
}

Seeds pictureSeeds() {
    Seeds seeds;
    for (const char* picture : {"###.##", "##_-##_-####", "PROG \\      \\  ERROR  ###", "Total error(s) #####",
                                "$#####.## !", ".##"})
        for (const char* value : {"12.5", "-0.005", "1E+38", "ABC"})
            seeds.push_back(std::string(picture) + '\0' + value);
    return seeds;
}

Seeds reportLibrarySeeds() {
    Seeds seeds{withTag(0, "Daily sales summary\r\nKV0RP01\r\n3\r\n")};
    for (const std::string& bytes : templateSeeds()) {
        seeds.push_back(withTag(1, bytes));
        seeds.push_back(withTag(2, std::string("Labour report\nKV0RP02\n 2\n") + bytes.substr(0, 45)));
    }
    return seeds;
}

bool writeSeeds(const std::filesystem::path& folder, const Seeds& seeds) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed-" + std::to_string(i + 1)), std::ios::binary);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
        if (!out) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::pair<const char*, Seeds> corpora[] = {
        {"mbf", mbfSeeds()},           {"records", recordSeeds()},   {"template", templateSeeds()},
        {"compiler", compilerSeeds()}, {"state_block", stateSeeds()}, {"settings", settingsSeeds()},
        {"pictures", pictureSeeds()},  {"report_library", reportLibrarySeeds()},
    };
    for (const auto& [name, seeds] : corpora) {
        if (seeds.empty() || !writeSeeds(out / name, seeds)) {
            std::fprintf(stderr, "kv_fuzz_seeds: cannot write the seeds of %s into %s\n", name, out.c_str());
            return 1;
        }
        std::printf("%s: %zu seeds\n", name, seeds.size());
    }
    return 0;
}
