/*
 * Checks the suite's launcher from its arguments to its printed output. Arguments are parsed into
 * a request, and a request together with the settings gives the state block that the first program
 * starts with. A refusal at either step comes back as an empty result plus a text in the caller's
 * error string. The remaining tests cover the version list, which runs real built programs, and
 * the escaping of text before it reaches a terminal.
 */
#include "outside/suite_launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "common/suite_block.h"
#include "outside/suite_programs.h"
#include "platform/process.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

TEST(Launcher, ArgumentForms) {
    using Form = LaunchRequest::Form;
    struct Case {
        std::vector<std::string> args;
        std::optional<Form> form;  // nothing: refused
        std::string program;
        int function;
        std::string store;
    };
    // Program names come back in upper case whatever was typed. A missing function number is
    // accepted for some programs: KV0520 then gets 0 and KV0805 gets 2, yet an explicit 0 for
    // KV0805 stays 0. KV0603 has no such default and is refused without a number.
    const Case cases[] = {
        {{}, Form::Menu, "", 0, ""},
        {{"--store", "2"}, Form::Menu, "", 0, "2"},
        {{"KV0603", "3"}, Form::Direct, "KV0603", 3, ""},
        {{"kv0603", "1", "--store=4"}, Form::Direct, "KV0603", 1, "4"},
        {{"kv0600", "2"}, Form::Direct, "KV0600", 2, ""},
        {{"KV0520"}, Form::Direct, "KV0520", 0, ""},
        {{"KV0805"}, Form::Direct, "KV0805", 2, ""},
        {{"KV0805", "0"}, Form::Direct, "KV0805", 0, ""},
        {{"--versions"}, Form::Versions, "", 0, ""},
        {{"--settings"}, Form::Settings, "", 0, ""},
        {{"--help"}, Form::Help, "", 0, ""},
        {{"KV0603"}, std::nullopt, "", 0, ""},        // which function?
        {{"KV0603", "4"}, std::nullopt, "", 0, ""},
        {{"KV0603", "x"}, std::nullopt, "", 0, ""},
        {{"KV0620"}, std::nullopt, "", 0, ""},        // started by the chain only
        {{"KV9999"}, std::nullopt, "", 0, ""},
        {{"--store"}, std::nullopt, "", 0, ""},
        {{"--bogus"}, std::nullopt, "", 0, ""},
        {{"--versions", "KV0603"}, std::nullopt, "", 0, ""},
        {{"KV0603", "1", "2"}, std::nullopt, "", 0, ""},
        {{"KV0520", "0"}, Form::Direct, "KV0520", 0, ""},
        {{"KV0520", "3"}, std::nullopt, "", 0, ""},   // one function only
        {{"KV0800", "290"}, std::nullopt, "", 0, ""}, // the compiler's code, not a function
        {{"KV0805", "1"}, std::nullopt, "", 0, ""},
        {{"kvrun"}, Form::Direct, "KVRUN", 0, ""},
        {{"--report", "STOCKUSE", "--store", "2"}, Form::Report, "", 0, "2"},
        {{"--report"}, std::nullopt, "", 0, ""},
        {{"--report", "STOCKUSE", "KV0603"}, std::nullopt, "", 0, ""},
        {{"--output", "-"}, std::nullopt, "", 0, ""},  // an output with no report
    };
    for (const auto& c : cases) {
        std::string error;
        auto r = parseLaunchArguments(c.args, error);
        // The empty argument list is a valid case, so c.args[0] must not be read without this
        // test.
        std::string shown = c.args.empty() ? "(none)" : c.args[0];
        // Has to be an ASSERT: the lines below dereference both optionals, which is only valid
        // once they are known to agree.
        ASSERT_EQ(r.has_value(), c.form.has_value()) << shown << ": " << error;
        if (!r) {
            // A refusal must tell the user something, though the wording is left open here.
            EXPECT_FALSE(error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(r->form, *c.form) << shown;
        EXPECT_EQ(r->program, c.program) << shown;
        EXPECT_EQ(r->function, c.function) << shown;
        EXPECT_EQ(r->store, c.store) << shown;
    }
}

// A script's report run is handed to the report runner with its arguments.
TEST(Launcher, AReportRunForAScript) {
    std::string error;
    auto r = parseLaunchArguments({"--report", "STOCKUSE", "--output", "-", "--store=2"}, error);
    ASSERT_TRUE(r) << error;
    // The runner's arguments are rebuilt from the request, not copied. The store therefore comes
    // before the output although it was typed last, and --store=2 is split into two arguments.
    EXPECT_EQ(reportRunnerArguments(*r),
              (std::vector<std::string>{"--report", "STOCKUSE", "--store", "2", "--output", "-"}));
}

TEST(Launcher, TheBlockOfADirectStartCarriesTheMark) {
    SettingsEnvironment env;
    env.programFolder = "/opt/kv/";
    Settings s = defaultSettings(env);
    s.stores = {{"1", "DEMO GRILL", ""}, {"2", "HARBOUR", "    I"}};
    std::string error;
    // The initialiser follows the member order of LaunchRequest: form, program, function, store.
    auto block = launchBlock({LaunchRequest::Form::Direct, "KV0603", 3, "2"}, s, error);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->MenuMarker, 2);
    EXPECT_EQ(block->RequestCode, 3);
    EXPECT_EQ(block->StoreSuffix, "2");
    EXPECT_EQ(block->ProgramPath, "/opt/kv/");
    // The mark is the program name, a blank and the function number, the same two values the
    // request held.
    EXPECT_EQ(block->slot(slots::DirectStart), "KV0603 3");

    auto menu = launchBlock({LaunchRequest::Form::Menu, "", 0, ""}, s, error);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->StoreSuffix, "");  // the menu asks which store
    // The slot must be absent, not merely empty; a menu start is told from a direct one by this.
    EXPECT_FALSE(menu->slot(slots::DirectStart));

    // Store 9 is not among the two in the settings, so no block is made and the message names the
    // number asked for.
    EXPECT_FALSE(launchBlock({LaunchRequest::Form::Menu, "", 0, "9"}, s, error));
    EXPECT_NE(error.find("no store 9"), std::string::npos);
}

// The version list with the real programs: the menu program stands in for one of the ten
// (it answers the poll the way they do), the others are not installed.
TEST(Launcher, TheVersionListPollsTheRealPrograms) {
    std::string programs = std::string(KV_BUILD_DIR) + "/programs/";
    // The test needs built programs, so it is skipped instead of failing when only the tests were
    // built.
    if (!isProgramFile(programs + "kv0000")) GTEST_SKIP() << "no programs built in " << programs;
    testing::TempDir folder;
    // The link has a lower-case name, yet the list below reports it as KV0602, so the lookup must
    // accept lower-case files.
    ASSERT_EQ(::symlink((programs + "kv0000").c_str(), folder.file("kv0602").c_str()), 0);
    ASSERT_EQ(::symlink((programs + "kv0vp").c_str(), folder.file("KV0VP").c_str()), 0);
    auto lines = pollVersions(folder.path());
    // Programs that are not installed still get a line, so the count stays at ten with just one of
    // them present.
    ASSERT_EQ(lines.size(), 10u);
    for (const auto& l : lines) {
        if (l.name == "KV0602") {
            // This is the menu program's own version, reached through the link. The note is
            // printed on failure because it may tell why the poll gave none.
            EXPECT_EQ(l.version, "1.0:001") << l.note;
        } else {
            EXPECT_EQ(l.note, "not installed") << l.name;
        }
    }
    std::string list = formatVersionList(lines);
    EXPECT_NE(list.find("KV0602   sub-recipe maintenance         1.0:001\n"), std::string::npos) << list;
    EXPECT_NE(list.find("KV0800   report template editor         not installed\n"), std::string::npos) << list;
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(Launcher, TextForTheTerminalHasNoControlBytes) {
    // Each refused byte becomes \x and two upper-case hex digits, so a two-byte C1 control turns
    // into two escapes. The literal for that case is split before "31m" because a C++ hex escape
    // takes in every hex digit that follows, and would otherwise swallow the 3 and the 1.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"/srv/kv/data/", "/srv/kv/data/"},
        {"caf\xC3\xA9 \xE2\x98\xBA", "caf\xC3\xA9 \xE2\x98\xBA"},   // UTF-8 stays
        {"a\x1B[2Jb", "a\\x1B[2Jb"},                                 // C0 controls
        {"tab\there\x7F", "tab\\x09here\\x7F"},
        {"c1 \xC2\x9B" "31m", "c1 \\xC2\\x9B31m"},                  // a C1 control in UTF-8
        {"bad \xFF\xC3", "bad \\xFF\\xC3"},                          // no UTF-8 at all
        {"long \xE0\x80\xAF", "long \\xE0\\x80\\xAF"},               // an overlong form
    };
    for (const auto& c : cases) EXPECT_EQ(terminalSafe(c.text), c.shown) << c.shown;
}

// Store names are treated differently from the other texts. They are read as code page 437, where
// 0x90 is É and 0x01 is a smiling face, so the low byte becomes a printable character. In the
// settings path and in the messages a control byte is escaped instead.
TEST(Launcher, TheSettingsReportShowsStoreNamesAsUtf8) {
    Settings s;
    s.source = "/home/x/odd\x1B[2J.conf";
    s.dataFolder = "/srv/kv/data/";
    s.programFolder = "/opt/kv/";
    s.stores = {{"1", "CAF\x90 \x01", ""}};
    s.messages = {"line 3: unknown key \"\x07\""};
    // The folder problems are printed after the messages from the settings.
    std::string report = settingsReport(s, {DataFolderProblem{"the data folder /srv/kv/data/ does not exist", ""}});
    EXPECT_EQ(report,
              "settings: /home/x/odd\\x1B[2J.conf\n"
              "data folder: /srv/kv/data/\n"
              "program folder: /opt/kv/\n"
              "store 1: CAF\xC3\x89 \xE2\x98\xBA\n"
              "line 3: unknown key \"\\x07\"\n"
              "the data folder /srv/kv/data/ does not exist\n");
}

}  // namespace
}  // namespace kv
