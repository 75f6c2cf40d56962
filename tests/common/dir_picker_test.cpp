#include "common/dir_picker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "support/current_folder_file_system.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ScriptExhausted;

const std::uint8_t Normal = attributeOf(7, 1);     // the harness's normal colours
const std::uint8_t Highlight = attributeOf(1, 7);  // its highlight colours

TEST(Wildcard, MatchesAsDosDidWithoutRegardToCase) {
    const std::string longName(200, 'a');
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.rpt", "SALES.RPT", true},     {"*.RPT", "sales.rpt", true},   {"*.rpt", "SALES.RPX", false},
        {"*.rpt", "SALESRPT", false},     {"*.rpt", "OLD.SALES.RPT", true}, {"KV0RP*.TTL", "kv0rp12.ttl", true},
        {"KV0RP*.TTL", "KV0R12.TTL", false}, {"*", "ANY.TXT", true},       {"*", "NOEXT", true},
        {"*.*", "NOEXT", true},           {"*.*", "A.B", true},           {"NOEXT.", "NOEXT", true},
        {"NOEXT.", "NOEXT.TXT", false},   {"A?.TXT", "AB.TXT", true},     {"A?.TXT", "A.TXT", true},
        {"A?.TXT", "ABC.TXT", false},     {"A??", "A", true},             {"A?C", "AC", false},
        {"?????", "ABC", true},           {"*A*A*A*A*B", longName.c_str(), false},
        {"", "", true},                   {"", "A", false},               {"REPORT", "report", true},
    };
    for (const Case& c : cases) EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(Dirsub, ListsMatchingOrdinaryFilesInAStableOrder) {
    Harness h;
    for (const char* f : {"b.rpt", "A.RPT", "Report.Rpt", "x.y.rpt", "C.TXT", ".hidden.rpt", "ZZ.RPT~"}) h.dir.write(f, "x");
    ASSERT_EQ(::mkdir(h.dir.file("FOLDER.RPT").c_str(), 0755), 0);
    EXPECT_EQ(DIRSUB(h.files, h.dir.path() + "*.rpt"),
              (std::vector<std::string>{"A.RPT", "b.rpt", "Report.Rpt", "x.y.rpt"}));
    EXPECT_EQ(DIRSUB(h.files, h.dir.path() + "*.TXT"), std::vector<std::string>{"C.TXT"});
    EXPECT_TRUE(DIRSUB(h.files, h.dir.path() + "*.PRE").empty());
    EXPECT_TRUE(DIRSUB(h.files, h.dir.path() + "missing/*.RPT").empty());
    // Without a folder the pattern is looked up in the current directory.
    testing::CurrentFolderFileSystem here(h.dir.path());
    EXPECT_EQ(DIRSUB(here, "*.txt"), std::vector<std::string>{"C.TXT"});
}

// A data folder with `count` templates F01.RPT, F02.RPT, ...
void templates(Harness& h, int count) {
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.RPT", i);
        h.dir.write(name, "x");
    }
}

// Runs DIRFULL with `keys`; "<open>" when the keys ran out with the picker still open.
std::string pick(Harness& h, std::string_view keys, int place = 0, const std::string& pattern = "*.RPT") {
    h.type(keys);
    try {
        return DIRFULL(h.ctx, h.dir.path() + pattern, place);
    } catch (const ScriptExhausted&) {
        return "<open>";
    }
}

TEST(Dirfull, ShowsTheNamesWithoutExtensionsTwentyToAPage) {
    Harness h;
    templates(h, 21);
    h.dir.write("MY.OLD.RPT", "x");
    h.dir.write("VERYLONGNAME.RPT", "x");
    ASSERT_EQ(pick(h, ""), "<open>");
    // Place 0: interior rows 2-8, columns 2-44; frame rows 1 and 9.
    EXPECT_EQ(h.console.row(1).substr(0, 14), "\xC9" + std::string(13, '\xCD'));
    EXPECT_EQ(h.console.row(1).substr(14, 14), "\x11Page 1 of 2 \x10");
    EXPECT_EQ(h.console.attrAt(1, 15), Highlight);
    EXPECT_EQ(h.console.row(9).substr(0, 45),
              "\xC8Use arrow keys to select or enter file name\xBC");
    EXPECT_EQ(h.console.row(3).substr(3, 40), "F01       F02       F03       F04       ");
    EXPECT_EQ(h.console.row(7).substr(3, 40), "F17       F18       F19       F20       ");
    for (int col = 4; col <= 12; ++col) EXPECT_EQ(h.console.attrAt(3, col), Highlight);
    EXPECT_EQ(h.console.attrAt(3, 14), Normal);

    // Page 2: one name; the rest of the page blank. Names end at their first dot and show
    // nine characters at most.
    ASSERT_EQ(pick(h, "<PgDn>"), "<open>");
    EXPECT_EQ(h.console.row(1).substr(14, 14), "\x11Page 2 of 2 \x10");
    EXPECT_EQ(h.console.row(3).substr(3, 40), "F21       MY        VERYLONGN           ");
    EXPECT_EQ(h.console.row(4).substr(3, 40), std::string(40, ' '));
}

TEST(Dirfull, TakesItsPlace) {
    struct Case {
        int place;
        int nameRow, nameCol, frameTop, frameLeft;
    } cases[] = {{0, 3, 4, 1, 1}, {1, 3, 34, 1, 31}, {2, 17, 4, 15, 1}, {3, 17, 34, 15, 31}, {7, 3, 4, 1, 1}};
    for (const Case& c : cases) {
        Harness h;
        templates(h, 1);
        ASSERT_EQ(pick(h, "", c.place), "<open>");
        EXPECT_EQ(h.console.row(c.nameRow).substr(static_cast<size_t>(c.nameCol - 1), 3), "F01") << c.place;
        EXPECT_EQ(h.console.grid().at(c.frameTop, c.frameLeft).ch, 0xC9) << c.place;
        EXPECT_EQ(h.console.grid().at(c.frameTop + 8, c.frameLeft + 44).ch, 0xBC) << c.place;
    }
}

TEST(Dirfull, ArrowsAndPagesMoveTheHighlightAndEnterChoosesIt) {
    struct Case {
        int files;
        const char* keys;
        const char* chosen;
    } cases[] = {
        {45, "<Enter>", "F01"},
        {45, "<Right><Enter>", "F02"},
        {45, "6626<Enter>", "F08"},
        {45, "<Down><Down><Left><Enter>", "F08"},
        {45, "<Right><Right><Up><Enter>", "F03"},       // first row, first page: nothing
        {45, "<Left><Enter>", "F01"},
        {45, "<PgDn><Enter>", "F21"},
        {45, "<PgDn><Up><Enter>", "F17"},                // up from the first row: the page before, slot 17
        {45, "<PgDn><Right>8<Enter>", "F17"},
        {45, "<PgDn><Left><Enter>", "F20"},              // left from slot 1: the page before, slot 20
        {45, "<PgDn>4<Enter>", "F20"},
        {45, "<PgDn><PgDn><PgDn><Enter>", "F41"},        // no page after the last
        {45, "<PgDn><Right><PgUp><Enter>", "F01"},
        {45, "39<Enter>", "F01"},
        {45, "<PgUp><Enter>", "F01"},
        {21, "<Down><Down><Down><Down><Down><Enter>", "F21"},  // down from the last row: the next page
        {21, "<PgDn><Down><Right><Enter>", "F21"},
        {20, "<PgDn><Down><Down><Down><Down><Down><Enter>", "F17"},  // one page: nowhere to go
        {20, "<Right><Right><Right><Right><Enter>", "F05"},  // right off the row's end: the next slot
        {3, "<Down><Enter>", "F01"},
        {3, "<Right><Right><Right><Enter>", "F03"},
        {45, "1<Tab><Del><Enter>", "F01"},               // other keys do nothing
    };
    for (const Case& c : cases) {
        Harness h;
        templates(h, c.files);
        auto before = h.console.grid();
        EXPECT_EQ(pick(h, c.keys), c.chosen) << c.files << " " << c.keys;
        EXPECT_EQ(h.console.grid(), before) << c.keys;
        EXPECT_EQ(h.ctx.windows.level(), 0);
    }
}

TEST(Dirfull, F1OrNoFileGivesTheExitKey) {
    const std::string exitKey("\0;", 2);
    Harness h;
    templates(h, 5);
    EXPECT_EQ(pick(h, "<Down><F1>"), exitKey);
    EXPECT_EQ(h.ctx.windows.level(), 0);

    Harness g;
    ASSERT_EQ(pick(g, ""), "<open>");
    EXPECT_EQ(g.console.row(1).substr(14, 14), "\x11Page 1 of 0 \x10");
    EXPECT_EQ(g.console.row(3).substr(3, 40), std::string(40, ' '));
    EXPECT_EQ(pick(g, "<Down><PgDn><Enter>"), exitKey);
}

TEST(Dirfull, ALetterStartsANewName) {
    struct Case {
        const char* keys;
        const char* value;
    } cases[] = {
        {"sales<Enter>", "SALES"},
        {"abcdefgh", "ABCDEFGH"},                 // a full field ends by itself
        {"[x<Enter>", "[X"},
        {"<Right>ab<F1><Enter>", "F02"},          // F1 gives the name up; the list is live again
        {"<Right>a<Bs><Bs><Left><Enter>", "F01"}, // so does backing out of the field
    };
    for (const Case& c : cases) {
        Harness h;
        templates(h, 5);
        EXPECT_EQ(pick(h, c.keys, 2), c.value) << c.keys;
        EXPECT_EQ(h.ctx.windows.level(), 0);
    }

    // While the name is typed: the prompt and the field on row R + 8 = 22, the slot dark.
    Harness h;
    templates(h, 5);
    ASSERT_EQ(pick(h, "<Right>q", 2), "<open>");
    EXPECT_EQ(h.console.row(22).substr(3, 19), "New file : Q" + std::string(7, '\xFA'));
    EXPECT_EQ(h.console.attrAt(22, 4), Highlight);
    EXPECT_EQ(h.console.attrAt(22, 16), Highlight);
    EXPECT_EQ(h.console.attrAt(17, 14), Normal);

    // Given up: 28 columns of the prompt row blanked, the slot lit again.
    Harness g;
    templates(g, 5);
    ASSERT_EQ(pick(g, "<Right>q<F1>", 2), "<open>");
    EXPECT_EQ(g.console.row(22).substr(3, 28), std::string(28, ' '));
    EXPECT_EQ(g.console.attrAt(17, 14), Highlight);
}

}  // namespace
}  // namespace kv
