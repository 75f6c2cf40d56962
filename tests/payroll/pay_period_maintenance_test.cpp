#include "payroll/pay_period_maintenance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

const std::uint8_t Normal = attributeOf(7, 1);     // the harness's normal colours
const std::uint8_t Highlight = attributeOf(1, 7);  // its highlight colours
const char* const PayFile = "kvdpaydt.1";

void writeDates(const Harness& h, const std::vector<std::string>& dates) {
    std::string bytes;
    for (const auto& d : dates) bytes += d;
    h.dir.write(PayFile, bytes);
}

// The file's records, 8 bytes each.
std::vector<std::string> storedDates(const Harness& h) {
    std::string bytes = h.dir.read(PayFile);
    std::vector<std::string> dates;
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) dates.push_back(bytes.substr(at, 8));
    return dates;
}

// Line n as shown: "nn: date text  weekday", 17 columns.
std::string shownLine(const Harness& h, int line) {
    int col = PayPeriodMaintenance::lineColumn(line);
    return h.console.row(PayPeriodMaintenance::lineRow(line)).substr(static_cast<size_t>(col - 1), 17);
}

// Runs the program on `keys` and returns the program it started.
std::string run(Harness& h, std::string_view keys) {
    h.type(keys);
    PayPeriodMaintenance program;
    return h.run(program).value_or("<ended>");
}

TEST(PayPeriodScreen, ShowsAShortFileWithItsWeekdaysInFourBlocks) {
    Harness h;
    // Two and a half records: the half record is not a record.
    h.dir.write(PayFile, std::string("12/27/9101/03/92") + "13/01");
    ASSERT_EQ(run(h, ""), "<script exhausted>");
    EXPECT_EQ(h.console.row(1), std::string(25, ' ') + "Pay Period Dates Maintenance" + std::string(27, ' '));
    EXPECT_EQ(h.console.attrAt(1, 1), Highlight);
    EXPECT_EQ(h.console.attrAt(1, 79), Highlight);
    EXPECT_EQ(h.console.attrAt(1, 80), Normal);
    const std::string empty = ": 00/00/00        ";
    EXPECT_EQ(h.console.row(4), " 1: 12/27/91  FRI   14" + empty + "27" + empty + "40" + empty);
    EXPECT_EQ(shownLine(h, 2), " 2: 01/03/92  FRI");
    EXPECT_EQ(shownLine(h, 3), " 3: 00/00/00     ");
    EXPECT_EQ(shownLine(h, 13), "13: 00/00/00     ");
    EXPECT_EQ(h.console.row(16).substr(60, 17), "52: 00/00/00     ");
    // The main menu at place 4.
    EXPECT_EQ(h.console.row(10).substr(44, 22), "      Edit Dates      ");
    // Nothing is written while the program runs: the file is as it was.
    EXPECT_EQ(h.dir.read(PayFile), "12/27/9101/03/9213/01");
    // The block's record field has been the file's buffer: the last record read.
    EXPECT_EQ(h.ctx.state.RecordField, "01/03/92");
}

TEST(PayPeriodScreen, ExitWritesAll52RecordsAndStartsTheMenu) {
    Harness h;
    std::vector<std::string> dates(53, "07/04/91");
    dates[1] = "junk!!!!";
    writeDates(h, dates);
    h.ctx.state.RecordField = "anything";
    EXPECT_EQ(run(h, "<F1>"), "kv0000");
    EXPECT_EQ(storedDates(h), dates);  // written back as read; record 53 left alone
    EXPECT_EQ(shownLine(h, 2), " 2: junk!!!!     ");
    EXPECT_EQ(h.ctx.state.RecordField, "07/04/91");

    Harness fresh;  // no file at all: 52 empty dates
    EXPECT_EQ(run(fresh, "<Down><Down><Enter>"), "kv0000");
    EXPECT_EQ(storedDates(fresh), std::vector<std::string>(52, "00/00/00"));
    EXPECT_EQ(fresh.ctx.state.RecordField, "00/00/00");
    EXPECT_EQ(fresh.launcher.starts.size(), 0u);  // the harness hands over by the returned name
}

TEST(PayPeriodScreen, EditingRunsForwardAndBackwardAcrossFieldsAndLines) {
    Harness h;
    writeDates(h, {"01/03/92", "01/10/92"});
    // Line 1: Up in its month field goes round to line 52. There: month 01, back from
    // the empty day field to the month, month 02, day 15, year 26; valid, so on to
    // line 1 (round again), whose day is changed to 04 with the month kept (Enter);
    // then back from the empty year field to the day, back to the month, back to
    // line 52, where the keys stop (and F1 ends the editing in the second run).
    std::string keys = "<Enter>1<Enter>";
    keys += "<Up>";
    keys += "01<Up>02" "15" "26";
    keys += "<Enter>04<Up><Up><Up>";
    h.type(keys);
    PayPeriodMaintenance program;
    ASSERT_EQ(h.run(program), "<script exhausted>");
    EXPECT_EQ(h.console.row(23).substr(9, 21), "  Press F1 When Done ");
    EXPECT_EQ(h.console.attrAt(23, 10), Highlight);
    EXPECT_EQ(shownLine(h, 52), "52: 02/15/26  SUN");
    EXPECT_EQ(shownLine(h, 1), " 1: 01/04/92  SAT");  // left backwards with a valid date: kept
    EXPECT_EQ(shownLine(h, 2), " 2: 01/10/92  FRI");
    EXPECT_EQ(h.dir.read(PayFile), "01/03/9201/10/92");

    Harness again;
    writeDates(again, {"01/03/92", "01/10/92"});
    EXPECT_EQ(run(again, keys + "<F1><F1>"), "kv0000");
    EXPECT_EQ(again.console.row(23).substr(9, 21), std::string(21, ' '));
    std::vector<std::string> stored = storedDates(again);
    ASSERT_EQ(stored.size(), 52u);
    EXPECT_EQ(stored[0], "01/04/92");
    EXPECT_EQ(stored[1], "01/10/92");
    EXPECT_EQ(stored[51], "02/15/26");
    EXPECT_EQ(again.ctx.state.RecordField, "02/15/26");
}

TEST(PayPeriodScreen, AnInvalidDateShowsTheBoxAndTheSameLineAgain) {
    Harness h;
    writeDates(h, {"01/03/92"});
    std::string keys = "<Enter>5<Enter>" "13" "01" "92";
    h.type(keys);
    PayPeriodMaintenance program;
    ASSERT_EQ(h.run(program), "<script exhausted>");
    EXPECT_EQ(h.console.row(13).substr(22, 34), "Data entry error [ Invalid Date ] ");
    EXPECT_TRUE(h.console.shows("Invalid selection"));
    EXPECT_TRUE(h.console.shows("Press [Esc] to return"));
    ASSERT_EQ(h.console.tones().size(), 7u);

    // Other keys leave the box open; after Esc the same line is typed again.
    Harness again;
    writeDates(again, {"01/03/92"});
    EXPECT_EQ(run(again, keys + "x<Enter><Esc>" "01" "01" "92" "<F1><F1>"), "kv0000");
    EXPECT_EQ(shownLine(again, 5), " 5: 01/01/92  WED");
    EXPECT_EQ(storedDates(again)[4], "01/01/92");
}

TEST(PayPeriodScreen, ALineLeftHalfTypedKeepsOnlyAValidOrTheEmptyDate) {
    static const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"13<F1>", " 5: 01/03/92  FRI"},          // month 13 never reaches the table
        {"02<F1>", " 5: 02/03/92  MON"},          // a valid change is kept, weekday shown anew
        {"13<Up><Up><F1>", " 5: 01/03/92  FRI"},  // left backwards to line 4
        {"13" "01" "92<Esc><F1>", " 5: 01/03/92  FRI"},  // after the box, the date before the line
        {"00" "00" "00<Esc><F1>", " 5: 00/00/00     "},  // the empty date takes the period out
    };
    for (const auto& c : cases) {
        Harness h;
        writeDates(h, {"00/00/00", "00/00/00", "00/00/00", "00/00/00", "01/03/92"});
        EXPECT_EQ(run(h, std::string("<Enter>5<Enter>") + c.keys + "<F1>"), "kv0000") << c.keys;
        EXPECT_EQ(shownLine(h, 5), c.shown) << c.keys;
        EXPECT_EQ(storedDates(h)[4], std::string(c.shown).substr(4, 8)) << c.keys;
    }
}

TEST(PayPeriodScreen, LineNumbersOutsideTheTableReturnToTheMenu) {
    for (const char* line : {"0<Enter>", "53", "<Enter>", "<F1>", "AB"}) {
        Harness h;
        EXPECT_EQ(run(h, std::string("<Enter>") + line + "<F1>"), "kv0000") << line;
        EXPECT_EQ(h.console.row(23), std::string(80, ' ')) << line;
        EXPECT_EQ(storedDates(h), std::vector<std::string>(52, "00/00/00")) << line;
    }
}

TEST(PayPeriodScreen, WeeklyFillRunsAcrossTheYearEnd) {
    static const struct {
        const char* month;
        const char* day;
        const char* year;
        const char* second;
        const char* last;
    } cases[] = {
        {"12", "27", "91", " 2: 01/03/92  FRI", "52: 12/18/92  FRI"},
        {"12", "26", "25", " 2: 01/02/26  FRI", "52: 12/18/26  FRI"},
    };
    for (const auto& c : cases) {
        Harness h;
        std::string keys = std::string("<Down><Enter><Enter>") + c.month + c.day + c.year;
        h.type(keys);
        PayPeriodMaintenance program;
        ASSERT_EQ(h.run(program), "<script exhausted>");
        EXPECT_EQ(shownLine(h, 1).substr(4), std::string(c.month) + "/" + c.day + "/" + c.year + "  FRI");
        EXPECT_EQ(shownLine(h, 2), c.second);
        EXPECT_EQ(shownLine(h, 52), c.last);
        EXPECT_EQ(h.dir.read(PayFile), "");  // the table is only in memory until Exit

        Harness again;
        EXPECT_EQ(run(again, keys + "<F1>"), "kv0000");
        std::vector<std::string> stored = storedDates(again);
        ASSERT_EQ(stored.size(), 52u);
        EXPECT_EQ(stored[1], std::string(c.second).substr(4, 8));
        EXPECT_EQ(stored[51], std::string(c.last).substr(4, 8));
    }
}

TEST(PayPeriodScreen, BiWeeklyFillDatesHalfTheTableAndClearsTheRest) {
    Harness h;
    writeDates(h, std::vector<std::string>(52, "07/04/91"));
    EXPECT_EQ(run(h, "<Down><Enter><Down><Enter>" "01" "03" "92" "<F1>"), "kv0000");
    EXPECT_EQ(shownLine(h, 2), " 2: 01/17/92  FRI");
    EXPECT_EQ(shownLine(h, 26), "26: 12/18/92  FRI");
    EXPECT_EQ(shownLine(h, 27), "27: 00/00/00     ");
    std::vector<std::string> stored = storedDates(h);
    EXPECT_EQ(stored[25], "12/18/92");
    for (size_t n = 26; n < 52; ++n) EXPECT_EQ(stored[n], "00/00/00") << n + 1;
}

TEST(PayPeriodScreen, FillEditsOnlyLineOneAndF1ThereChangesNothing) {
    Harness h;
    writeDates(h, std::vector<std::string>(52, "07/04/91"));
    // Up in line 1's month stays on line 1; F1 brings back the fill menu, whose Exit
    // returns to the main menu.
    EXPECT_EQ(run(h, "<Down><Enter><Enter><Up>13<F1><F1><F1>"), "kv0000");
    EXPECT_EQ(storedDates(h), std::vector<std::string>(52, "07/04/91"));
    EXPECT_EQ(shownLine(h, 1), " 1: 07/04/91  THU");
}

TEST(PayPeriodScreen, DayFirstStoresShowAndTypeTheDayFirst) {
    Harness h;
    h.ctx.state.StoreOptions = "    I";
    writeDates(h, {"01/03/92", "01/10/92"});
    // Line 2: day 05, month 02, year 92.
    EXPECT_EQ(run(h, "<Enter>2<Enter>" "05" "02" "92" "<F1><F1>"), "kv0000");
    EXPECT_EQ(shownLine(h, 1), " 1: 03-01-92  FRI");
    EXPECT_EQ(shownLine(h, 2), " 2: 05-02-92  WED");
    EXPECT_EQ(shownLine(h, 3), " 3: 00/00/00     ");
    EXPECT_EQ(storedDates(h)[1], "02/05/92");
}

}  // namespace
}  // namespace kv
