/*
 * Pins down how settings text becomes a Settings value: what a key changes, which bad values leave
 * the default in place and add a message, and how relative paths, ~ and $USER are resolved. The
 * parsing tests feed text to parseSettings with the fixed environment from env(), while the
 * loading tests write real files into a temporary folder and call loadSettings. One test carries
 * parsed settings on into a SharedState through fillSuiteBlock. The last one holds the README and
 * the example file against settingsKeys(), so a new key fails here until both name it.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "common/suite_block.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Fixed values instead of the real environment, so that expected paths such as /home/ann/kv/ hold
// on any machine. The loading tests fill in settingsFile, configHome and today on their own
// copies.
SettingsEnvironment env() {
    SettingsEnvironment e;
    e.home = "/home/ann";
    e.user = "ann";
    e.programFolder = "/opt/kv/bin/";
    return e;
}

// The third argument is the name that messages open with, the fourth the folder that relative
// paths are joined to: "data-folder = data" gives /etc/kv/data/.
Settings parse(std::string_view text) { return parseSettings(text, env(), "kv.conf", "/etc/kv/"); }

TEST(Settings, DefaultsServeTheDemoStore) {
    Settings s = defaultSettings(env());
    EXPECT_EQ(s.dataFolder, "/home/ann/.local/share/kv/data/");
    EXPECT_EQ(s.programFolder, "/opt/kv/bin/");
    ASSERT_EQ(s.stores.size(), 1u);
    EXPECT_EQ(s.stores[0], (StoreEntry{"1", "DEMO GRILL", ""}));
    EXPECT_EQ(s.printer, (PrinterTarget{PrinterTarget::Kind::Folder, "/home/ann/.local/share/kv/printouts/"}));
    // Built from the user name in env(), like the $USER case in the table below.
    EXPECT_EQ(s.removableFolder(), "/media/ann/");
    EXPECT_TRUE(s.sound);
    EXPECT_FALSE(s.today);
    EXPECT_TRUE(s.messages.empty());
}

// Each line read alone over the defaults: what it sets, or the message it gives.
TEST(Settings, EachKeyAndItsBadValues) {
    // For a refused line, holds checks that the default is still there. The message is only a
    // fragment, looked for in the first message.
    struct Case {
        const char* line;
        std::function<bool(const Settings&)> holds;
        const char* message;  // empty: no message expected
    };
    // Two layers of escapes meet here: "\\x1B" in C++ is four characters of settings text, which
    // the parser turns into one byte. A store name is unescaped only when the whole name is
    // quoted; otherwise its quotes and backslashes stay as typed. UTF-8 text becomes code page
    // 437, so C3 89 turns into the single byte 90, and a character without a place there refuses
    // the line. The code \e@\x12\x12 comes to four bytes, one over the limit of three.
    const Case cases[] = {
        {"data-folder = data", [](auto& s) { return s.dataFolder == "/etc/kv/data/"; }, ""},
        {"data-folder = /srv/store/", [](auto& s) { return s.dataFolder == "/srv/store/"; }, ""},
        {"Data Folder = ~/kv", [](auto& s) { return s.dataFolder == "/home/ann/kv/"; }, ""},
        {"program-folder = /usr/libexec/kv", [](auto& s) { return s.programFolder == "/usr/libexec/kv/"; }, ""},
        {"removable-folder = /media/$USER/KVDISK",
         [](auto& s) { return s.removableFolder() == "/media/ann/KVDISK/"; }, ""},
        {"store = 7, HARBOUR GRILL", [](auto& s) { return s.stores == std::vector<StoreEntry>{{"7", "HARBOUR GRILL", ""}}; }, ""},
        {"store = 12, \"  CAFE, NORTH \", \"    I\"",
         [](auto& s) { return s.stores == std::vector<StoreEntry>{{"12", "  CAFE, NORTH ", "    I"}}; }, ""},
        {"store = 1234, TOO LONG", [](auto& s) { return s.stores[0].name == "DEMO GRILL"; }, "line 1: the store number \"1234\""},
        {"store = 1", [](auto& s) { return s.stores[0].name == "DEMO GRILL"; }, "line 1: a store is"},
        {"store = 2, CAF\xC3\x89 \"\\x9C\"", [](auto& s) { return s.stores[0].name == "CAF\x90 \"\\x9C\""; }, ""},
        {"store = 2, \"CAF\xC3\x89 \\x9C\"", [](auto& s) { return s.stores[0].name == "CAF\x90 \x9C"; }, ""},
        {"store = 2, EURO \xE2\x82\xAC", [](auto& s) { return s.stores[0].number == "1"; }, "code page 437 lacks"},
        {"colour-normal = 14, 1", [](auto& s) { return s.normal == ColourPair{14, 1}; }, ""},
        {"color-highlight = 0 7", [](auto& s) { return s.highlight == ColourPair{0, 7}; }, ""},
        {"colour-frame = -1, 0", [](auto& s) { return s.frame == ColourPair{-1, 0}; }, ""},
        {"colour-window = -1, 0", [](auto& s) { return s.window == ColourPair{0, 0}; }, "colour-window is"},
        {"colour-normal = 7, 9", [](auto& s) { return s.normal == ColourPair{7, 1}; }, "background 0 to 7"},
        {"banner = company", [](auto& s) { return s.banner == Banner::Company; }, ""},
        {"banner = both", [](auto& s) { return s.banner == Banner::Product; }, "banner is"},
        {"printer = folder out", [](auto& s) { return s.printer == PrinterTarget{PrinterTarget::Kind::Folder, "/etc/kv/out/"}; }, ""},
        {"printer = device /dev/usb/lp0", [](auto& s) { return s.printer == PrinterTarget{PrinterTarget::Kind::File, "/dev/usb/lp0"}; }, ""},
        {"printer = /var/spool/kv/", [](auto& s) { return s.printer.kind == PrinterTarget::Kind::Folder; }, ""},
        {"printer = command lp -d \"front office\"",
         [](auto& s) { return s.printer == PrinterTarget{PrinterTarget::Kind::Command, "lp -d \"front office\""}; }, ""},
        {"printer = command lp -d \"front", [](auto& s) { return s.printer.kind == PrinterTarget::Kind::Folder; }, "closed quotes"},
        {"printer = lp0", [](auto& s) { return s.printer.kind == PrinterTarget::Kind::Folder; }, "printer is"},
        {"printer-codes-before = \\x1B\\x0F", [](auto& s) { return s.printerBefore == "\x1B\x0F"; }, ""},
        {"printer-codes-after = \\f", [](auto& s) { return s.printerAfter == "\f"; }, ""},
        {"printer-codes-after = \\e@\\x12\\x12", [](auto& s) { return s.printerAfter.empty(); }, "at most 3"},
        {"printer-codes-before = \\q", [](auto& s) { return s.printerBefore.empty(); }, "bad escape"},
        {"printer-timeout = 5", [](auto& s) { return s.printerTimeout == std::chrono::seconds(5); }, ""},
        {"printer-timeout = 0", [](auto& s) { return s.printerTimeout == std::chrono::seconds(30); }, "printer-timeout is"},
        {"printer-timeout = 2 minutes", [](auto& s) { return s.printerTimeout == std::chrono::seconds(30); }, "printer-timeout is"},
        {"sound = off", [](auto& s) { return !s.sound; }, ""},
        {"sound = loud", [](auto& s) { return s.sound; }, "sound is"},
        {"today = 2026-12-22 10:30",
         [](auto& s) { return s.today && s.today->year == 2026 && s.today->day == 22 && s.today->minute == 30; }, ""},
        {"today = 2024-02-29", [](auto& s) { return s.today && s.today->hour == 0; }, ""},
        {"today = 2025-02-29", [](auto& s) { return !s.today; }, "today is"},
        {"today = 1985-12-31", [](auto& s) { return !s.today; }, "today is"},
        {"today = 2026-12-22 25:00", [](auto& s) { return !s.today; }, "today is"},
        {"colour-nromal = 7, 1", [](auto&) { return true; }, "line 1: unknown key \"colour-nromal\""},
        {"just words", [](auto&) { return true; }, "not a \"key = value\" line"},
        {"# a comment = with an equals sign", [](auto&) { return true; }, ""},
    };
    for (const auto& c : cases) {
        Settings s = parse(c.line);
        EXPECT_TRUE(c.holds(s)) << c.line;
        // An empty message has the terminating zero as its first character, so this branch takes
        // just the cases that expect one.
        if (*c.message) {
            // ASSERT, because the next lines index messages[0]. It leaves the whole test, so the
            // cases after a failing one go unchecked.
            ASSERT_GE(s.messages.size(), 1u) << c.line;
            EXPECT_NE(s.messages[0].find(c.message), std::string::npos) << c.line << " -> " << s.messages[0];
            // With start position 0, rfind can match only at the very beginning, so this demands a
            // prefix.
            EXPECT_EQ(s.messages[0].rfind("kv.conf, line 1: ", 0), 0u) << s.messages[0];
        } else {
            // The streamed text is evaluated only when the check fails, and then there is a
            // messages[0] to read.
            EXPECT_TRUE(s.messages.empty()) << c.line << " -> " << s.messages[0];
        }
    }
}

// A moment cut short is refused without a look past its end: each text stands alone in
// a buffer of its own size, so that a read beyond it is caught.
TEST(Settings, AMomentCutShortIsRefused) {
    for (std::string_view text : {"2026", "2026-1", "2026-12-2", "2026-12-22 1", "2026-12-22 10:3"}) {
        // A literal is followed by a zero byte, which would hide an overrun of one character; the
        // vector's characters have none after them.
        std::vector<char> alone(text.begin(), text.end());
        EXPECT_FALSE(parseMoment(std::string_view(alone.data(), alone.size()))) << text;
    }
}

TEST(Settings, AWholeFileWithSeveralStoresAndALateBadLine) {
    Settings s = parse(
        "# store settings\n"
        "\n"
        "store = 1, DEMO GRILL\r\n"
        "store = 2, HARBOUR GRILL, \"    I\"\n"
        "store = 2, AGAIN\n"
        "sound = maybe\n");
    ASSERT_EQ(s.stores.size(), 2u);
    EXPECT_EQ(s.stores[1].options, "    I");
    ASSERT_EQ(s.messages.size(), 2u);
    EXPECT_NE(s.messages[0].find("line 5: store 2 is listed twice"), std::string::npos);
    EXPECT_NE(s.messages[1].find("line 6: sound"), std::string::npos);
}

// Both sequences travel in one string. When there are codes for after, those for before are filled
// up with zero bytes to three, so that the after codes start at the fourth byte: 0F and 12 give 0F
// 00 00 12. Without after codes nothing is filled up, and \e@ stays two bytes long.
TEST(Settings, PrinterCodesKeepTheirPlaces) {
    Settings s = parse("printer-codes-before = \\x0F\nprinter-codes-after = \\x12\n");
    // The length has to be given, as a plain literal would end at its first zero byte.
    EXPECT_EQ(s.printerCodes(), std::string("\x0F\0\0\x12", 4));
    EXPECT_EQ(parse("printer-codes-before = \\e@").printerCodes(), "\x1B@");
    EXPECT_EQ(parse("").printerCodes(), "");
}

TEST(Settings, LoadFindsTheFileAndTheEnvironmentPinsTheDate) {
    testing::TempDir dir;
    dir.write("kv.conf", "data-folder = data\ntoday = 2026-01-05\n");
    PosixFileSystem files;
    SettingsEnvironment e = env();
    e.settingsFile = dir.file("kv.conf");
    Settings s = loadSettings(e, files);
    EXPECT_EQ(s.source, dir.file("kv.conf"));
    // A relative folder is joined to the folder of the settings file, not to the working folder.
    EXPECT_EQ(s.dataFolder, dir.path() + "data/");
    ASSERT_TRUE(s.today);
    EXPECT_EQ(s.today->day, 5);

    // A valid date from the environment wins over the 2026-01-05 of the file, hence month 3. The
    // bad one further down gives a message, and the date of the file stands again, hence month 1.
    e.today = "2027-03-01 08:15";
    EXPECT_EQ(loadSettings(e, files).today->month, 3);
    e.today = "tomorrow";
    s = loadSettings(e, files);
    EXPECT_EQ(s.today->month, 1);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_NE(s.messages[0].find("KV_TODAY"), std::string::npos);

    // Cleared first, so that the bad date can't add a message of its own to the single one
    // expected for the missing file.
    e.today.reset();
    e.settingsFile = dir.file("missing.conf");
    s = loadSettings(e, files);
    EXPECT_EQ(s.stores[0].name, "DEMO GRILL");
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_NE(s.messages[0].find("cannot be read"), std::string::npos);
}

TEST(Settings, TheUsersOwnFileServesWhenNoneIsNamed) {
    testing::TempDir dir;
    PosixFileSystem files;
    SettingsEnvironment e = env();
    e.configHome = dir.path();
    // Nothing is at kv/settings under configHome yet, and source stays empty.
    EXPECT_EQ(loadSettings(e, files).source, "");
    ::mkdir(dir.file("kv").c_str(), 0755);
    dir.write("kv/settings", "store = 3, THIRD\n");
    Settings s = loadSettings(e, files);
    EXPECT_EQ(s.source, dir.file("kv/settings"));
    EXPECT_EQ(s.stores[0].number, "3");
}

// Fields that the settings govern are overwritten and RunRequest is cleared, while JobName and the
// foreign slot must come through untouched.
TEST(SuiteBlock, FilledAsTheMenuHandsItOn) {
    Settings s = parse("banner = product\nprinter-codes-before = \\x0F\ncolour-frame = 15, 1\n");
    SharedState b;
    b.RunRequest = "99";
    b.JobName = "kept";
    b.setSlot("Other", "kept too");
    fillSuiteBlock(b, s, StoreEntry{"4", "FOURTH", "    I"});
    EXPECT_EQ(b.MenuMarker, 2);
    EXPECT_EQ(b.RunRequest, "");
    // These key codes begin with a zero byte, so the comparison needs the explicit length of two.
    EXPECT_EQ(b.ExitKey, std::string("\0;", 2));
    EXPECT_EQ(b.HelpKey, std::string("\0<", 2));
    EXPECT_EQ(b.DataPath, s.dataFolder);
    EXPECT_EQ(b.ProgramPath, "/opt/kv/bin/");
    EXPECT_EQ(b.FrameFg, 15);
    EXPECT_EQ(b.FrameBg, 1);
    EXPECT_EQ(b.StoreSuffix, "4");
    EXPECT_EQ(b.StoreName, "FOURTH");
    EXPECT_EQ(b.StoreOptions, "    I");
    // The product banner is marked by a first byte of 255. The cast matters where char is signed,
    // since the byte would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(b.BannerOption.at(0)), 255);
    EXPECT_EQ(b.PrinterCodes, "\x0F");
    EXPECT_EQ(b.JobName, "kept");
    EXPECT_EQ(b.slot("Other"), "kept too");
    // Filled a second time over the same block, to show that the company banner takes an earlier
    // 255 away.
    fillSuiteBlock(b, parse("banner = company"), StoreEntry{"4", "FOURTH", ""});
    EXPECT_TRUE(b.BannerOption.empty() || static_cast<unsigned char>(b.BannerOption[0]) != 255);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The README and the example file name every key, and the example reads without a fault.
TEST(Settings, EveryKeyIsDocumentedAndTheExampleReadsCleanly) {
    // The build has to define this macro as a string naming the source folder.
    const char* source = KV_SOURCE_DIR;
    testing::TempDir none;
    PosixFileSystem files;
    std::string readme = files.readAll(std::string(source) + "/README.md");
    std::string example = files.readAll(std::string(source) + "/config/settings.example");
    for (auto key : settingsKeys()) {
        // The README must give the key as a table cell of its own in backquotes; a mention in
        // running text doesn't count.
        EXPECT_NE(readme.find("| `" + std::string(key) + "` |"), std::string::npos) << key;
        EXPECT_NE(example.find(std::string(key) + " = "), std::string::npos) << key;
    }
    Settings s = parseSettings(example, env(), "settings.example", none.path());
    EXPECT_TRUE(s.messages.empty()) << s.messages[0];
    // Every commented-out sample line reads cleanly too.
    std::string samples;
    // at stands on the newline before a "#", and ++at steps past it so that the next search
    // doesn't find the same one.
    for (std::size_t at = 0; (at = example.find("\n#", at)) != std::string::npos; ++at) {
        // If the last line has no newline, end is npos and the length below stays huge, so substr
        // takes the rest of the text.
        std::size_t end = example.find('\n', at + 1);
        std::string line = example.substr(at + 2, end - at - 2);
        // A space after the "#" marks prose and is skipped: "#sound = off" is a sample, "# sound =
        // off" is not.
        if (line.find(" = ") != std::string::npos && line.find(' ') != 0) samples += line + "\n";
    }
    // Without a minimum, an example with no samples would pass the check below on empty text.
    EXPECT_GE(std::count(samples.begin(), samples.end(), '\n'), 6) << samples;
    s = parseSettings(samples, env(), "samples", none.path());
    EXPECT_TRUE(s.messages.empty()) << s.messages[0];
}

}  // namespace
}  // namespace kv
