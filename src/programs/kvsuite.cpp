// kvsuite: the suite's programs in one binary. Each program is a link to it in the
// program folder, named after the program (kv0000, kv0603, ...), so that each still starts
// alone by its name; the binary runs the program its file is named after. A program
// started next whose file is this same binary runs in this process (see programMain), so
// that going from one program to the next costs neither an exec nor a terminal set-up.
#include <cstdio>
#include <string_view>

#include "common/program_main.h"
#include "common/settings.h"
#include "outside/follow_up.h"
#include "outside/job_program.h"
#include "outside/main_menu.h"
#include "outside/version_poll.h"
#include "payroll/pay_period_maintenance.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "recipes/kv0601/batch_program.h"
#include "recipes/kv0602/sub_recipe_program.h"
#include "recipes/kv0603/recipe_program.h"
#include "reports/compiler/template_compiler.h"
#include "reports/editor/report_editor.h"
#include "reports/library/report_library.h"
#include "reports/runner/report_command.h"
#include "reports/runner/report_runner_program.h"
#include "sales/items/item_program.h"
#include "sales/posting/posting_date_selection.h"
#include "sales/posting/posting_engine.h"

namespace {

using kv::Program;
using Made = std::unique_ptr<Program>;

kv::Settings processSettings() {
    kv::PosixFileSystem files;
    return kv::loadSettings(kv::SettingsEnvironment::fromProcess(), files);
}

template <class P>
Made plain() {
    return std::make_unique<P>();
}

struct HeldProgram {
    std::string_view file;  // the link's name in the program folder
    Made (*make)();
};

// Every program of the binary, by the name of its link.
constexpr HeldProgram Programs[] = {
    {"kv0000", [] { return Made(std::make_unique<kv::MainMenu>(processSettings())); }},
    {"kv0501", plain<kv::JobProgram>},
    {"kv0520", plain<kv::PayPeriodMaintenance>},
    {"kv0600", plain<kv::SalesItemProgram>},
    {"kv0601", plain<kv::BatchProgram>},
    {"kv0602", plain<kv::SubRecipeProgram>},
    {"kv0603", plain<kv::RecipeProgram>},
    {"kv0610", plain<kv::PostingDateSelection>},
    {"kv0620", plain<kv::PostingEngine>},
    {"kv0800", plain<kv::ReportEditor>},
    {"kv0805", [] { return Made(std::make_unique<kv::ReportLibrary>(processSettings().removableFolder())); }},
    {"kv0810", plain<kv::TemplateCompiler>},
    {"kv0int", plain<kv::FollowUp>},
    {"kv0vp", plain<kv::VersionPoll>},
    {"kvrun", [] { return Made(std::make_unique<kv::ReportRunnerProgram>(processSettings().reportFolder)); }},
};

const HeldProgram* findProgram(std::string_view name) {
    for (const HeldProgram& p : Programs)
        if (kv::sameNameIgnoringCase(p.file, name)) return &p;
    return nullptr;
}

Made heldProgram(const std::string& name) {
    const HeldProgram* p = findProgram(name);
    return p ? p->make() : nullptr;
}

// The name the binary was started as: its file's own name, else the name it was called
// by (a link to the binary under a name of its own).
std::string startedAs(const char* argv0) {
    std::string file = kv::lastPathPart(kv::runningProgramFile());
    if (findProgram(file) || !argv0) return file;
    return kv::lastPathPart(argv0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string name = startedAs(argc > 0 ? argv[0] : nullptr);
    if (kv::sameNameIgnoringCase(name, "kvrun")) return kv::reportRunnerMain(argc, argv, heldProgram);
    if (Made program = heldProgram(name)) return kv::programMain(argc, argv, *program, heldProgram);
    // Started by a name of no program: the build asks for the names of the links to make.
    if (argc == 2 && std::string_view(argv[1]) == "--program-names") {
        for (const HeldProgram& p : Programs) std::printf("%.*s\n", int(p.file.size()), p.file.data());
        return 0;
    }
    std::fprintf(stderr,
                 "%s: the programs of the KV back office suite; each is started by its own name "
                 "(kv0603, ...), the suite by kv\n",
                 name.c_str());
    return 1;
}
