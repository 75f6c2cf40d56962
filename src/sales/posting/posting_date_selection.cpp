/*
 * Leads the operator from the financial calendar to a posting job. After the store lock is taken,
 * startUp checks the sales items and the periods table and fills periods_, which the later steps
 * read. The loop in run then turns a typed date into segment codes, the codes into a row of check
 * marks, and a confirmed row into job parameters in the shared state. A declined confirmation goes
 * back to date entry, and handOver leaves the program for good.
 */
#include "sales/posting/posting_date_selection.h"

#include "common/basic_val.h"
#include "common/beep.h"
#include "common/errbeep.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/number_style.h"
#include "common/screen_text.h"
#include "platform/cp437.h"
#include "sales/posting/posting_date_screen.h"
#include "sales/posting/posting_window.h"
#include "store/sales_item.h"
#include "store/store_access.h"
#include "store/view_file.h"

namespace kv {
namespace {

// The posting run compares the handed-over row with this same byte to find the affected columns,
// so the two constants must stay equal.
constexpr char CheckMark = '\xFB';
constexpr int DateRow = 13;
// The prompt starts at column 22 and is 28 characters long, so the first digit of the date lands
// on column 50.
constexpr int FirstPartColumn = 50;

bool partInRange(int field, int value) {
    // field: 0 month, 1 day, 2 year; every two-digit year stands for a year of the window.
    if (field == 0) return value >= 1 && value <= 12;
    // The day is not checked against the month, so 31 passes here whichever month is entered.
    if (field == 1) return value >= 1 && value <= 31;
    return true;
}

// The three date parts in the order shown, two digits each, joined by "/".
std::string partsText(const std::array<int, 3>& parts) {
    return zeroPadded(parts[0], 2) + "/" + zeroPadded(parts[1], 2) + "/" + zeroPadded(parts[2], 2);
}

}  // namespace

// The lock comes first so that the items and periods read in startUp are already protected from
// other changes. The codes are declared inside the loop, so each round starts without those of a
// declined date.
void PostingDateSelection::run(Context& ctx) {
    ctx_ = &ctx;
    holdStoreForChanges(ctx);
    startUp();
    for (;;) {
        std::string codes;
        DaySerial chosen = enterPostingDate(codes);
        std::string marks = checkMarkRow(codes, periods_.orientation);
        if (confirmCheckMarks(marks)) handOver(chosen, marks);
    }
}

void PostingDateSelection::startUp() {
    Console& con = ctx_->console;
    int items = openStoreFile<SalesItem>(*ctx_, RecordAccess::ReadWrite).count();
    if (items == 0) {
        ctx_->normalColours();
        con.cls();
        writeAt(*ctx_, 1, 1, "The sales item file has not been initialized...");
        FieldEntry entry{"Press [ENTER] to continue...", fieldPosition(5, 1), 1, "", 0};
        INKEY(*ctx_, entry);
        con.cls();
        ctx_->state.PostingFlag = 0;
        exitToMenu(*ctx_);
    }
    drawPostingGrid(*ctx_);
    shortBeep(con);
    // The table is open only inside the lambda, so it is closed before a fault screen can leave
    // the program and before the operator is kept waiting for a date.
    PeriodEvaluation evaluation = [&] {
        auto table = openStoreFile<FinancialDay>(*ctx_, RecordAccess::ReadWrite);
        return evaluateFinancialPeriods(table, daySerial(ctx_->clock.now()));
    }();
    // This call does not return, so periods_ is filled only from an evaluation without a fault.
    if (evaluation.fault != PeriodTableFault::None) showPeriodTableFault(*ctx_, evaluation.fault);
    periods_ = evaluation.periods;
    // A code left from another store of the same menu session must not hold a posting.
    ctx_->state.PostingPeriodCode = periods_.orientation == 'A' ? "A" : "";
    ctx_->state.PostingFlag = 0;
    fillPostingGrid(*ctx_, periods_);
}

DaySerial PostingDateSelection::enterPostingDate(std::string& codes) {
    openPostingWindow(*ctx_, {11, 20, 17, 62});
    for (;;) {
        // The suggested date depends on the orientation, and for weekly stores it is the week's
        // last day, which the weekly check accepts. It is worked out again on each round, so after
        // a rejection the fields show the suggestion and not the refused date.
        DaySerial shown = periods_.weekly()  ? periods_.weekStart + 6
                          : periods_.daily() ? periods_.currentDay
                                             : periods_.today;
        CalendarDate date = calendarDate(shown);
        std::array<int, 3> parts = {date.month, date.day, date.year % 100};
        // The parts are swapped into display order for typing and swapped back at once afterwards,
        // because daySerial needs month before day. For a day-first store, 25/12 is edited as {25,
        // 12} and becomes {12, 25} again.
        if (dayFirst(ctx_->state.StoreOptions)) std::swap(parts[0], parts[1]);
        if (!enterDateParts(parts)) {
            closePostingWindow(*ctx_);
            exitToMenu(*ctx_);
        }
        // The date as typed, in the order shown, for the error box.
        const std::string typed = partsText(parts);
        if (dayFirst(ctx_->state.StoreOptions)) std::swap(parts[0], parts[1]);
        DaySerial chosen = daySerial(fullYear(parts[2]), parts[0], parts[1]);
        // The codes are stored before the date is judged, since rejection looks for "error" in
        // them.
        codes = segmentCodes(periods_, chosen);
        std::string message = rejection(chosen, codes);
        if (message.empty()) {
            closePostingWindow(*ctx_);
            writeBrightBlinking(*ctx_, 7, 2, postingDateText(chosen, ctx_->state.StoreOptions));
            return chosen;
        }
        ERRBEEP(*ctx_, message, typed);
    }
}

// The three two-character fields in the order shown; false on F1.
bool PostingDateSelection::enterDateParts(std::array<int, 3>& parts) {
    ctx_->normalColours();
    writeAt(*ctx_, DateRow, 22, "Enter posting date desired  " + partsText(parts));
    bool dayFirstOrder = dayFirst(ctx_->state.StoreOptions);
    int field = 0;
    while (field < 3) {
        // Two digits and a slash per part give the columns 50, 53 and 56.
        int column = FirstPartColumn + 3 * field;
        FieldEntry entry{"", fieldPosition(DateRow, column), 2, "", 0};
        INKEY(*ctx_, entry);
        if (entry.value == ctx_->state.ExitKey) return false;
        // An empty entry keeps the part already shown and skips the range check.
        int value = entry.value.empty() ? parts[static_cast<size_t>(field)] : static_cast<int>(basicVal(entry.value));
        // Translates the screen position into the kind of part: under day-first order, position 0
        // is a day (1) and position 1 a month (0). The year is last in both orders.
        int meaning = field == 2 ? 2 : (dayFirstOrder ? 1 - field : field);
        if (!entry.value.empty() && !partInRange(meaning, value)) {
            std::string message = "Invalid entry...";
            ERRBEEP(*ctx_, message, entry.value);
            // The field number and the stored part are unchanged, so the same field is asked
            // again.
            continue;
        }
        // Only a year can still be negative here, because a month or day below 1 has been refused.
        if (value < 0) value = 0;
        parts[static_cast<size_t>(field)] = value % 100;
        ctx_->normalColours();
        writeAt(*ctx_, DateRow, column, zeroPadded(parts[static_cast<size_t>(field)], 2));
        // The typed value is stored before the step back, so it is not lost. Going back from the
        // first field asks that field again.
        if (entry.backFlag == 1) {
            if (field > 0) --field;
        } else {
            ++field;
        }
    }
    return true;
}

std::string PostingDateSelection::rejection(DaySerial chosen, const std::string& codes) const {
    if (codes == "error") return "Date selected is out of range...";
    if (periods_.daily() && chosen > periods_.currentDay) return "Date selected must fall on or before current day...";
    if (periods_.weekly()) {
        // Compares texts and not serials, with the same store options on both sides. With
        // weekStart 100, the serials 106 and 99 pass, as do the two period ends.
        std::string text = postingDateText(chosen, ctx_->state.StoreOptions);
        bool isEnd = false;
        for (const std::string& end : segmentEndTexts(periods_, ctx_->state.StoreOptions)) isEnd = isEnd || end == text;
        if (!isEnd) return "Date selected must fall on end of week or period...";
    }
    return {};
}

// Columns the orientation leaves out stay blank even when their code is present. Codes naming cd,
// cw and cp mark columns 2, 3 and 5 for a daily store, but only 3 and 5 for a weekly one.
std::string PostingDateSelection::checkMarkRow(const std::string& codes, char orientation) {
    auto has = [&](const char* code) { return codes.find(code) != std::string::npos; };
    std::string row(SegmentColumns, ' ');
    if (orientation != 'D' && orientation != 'W' && has("today")) row[0] = CheckMark;
    if (orientation != 'W' && has("cd")) row[1] = CheckMark;
    if (has("cw")) row[2] = CheckMark;
    if (has("pw")) row[3] = CheckMark;
    if (has("cp")) row[4] = CheckMark;
    if (has("pp")) row[5] = CheckMark;
    return row;
}

bool PostingDateSelection::confirmCheckMarks(const std::string& marks) {
    Console& con = ctx_->console;
    openPostingWindow(*ctx_, {20, 18, 23, 72},
                      {{1, cp437::fromUtf8(" Check marks (√) indicate areas to be affected by this")},
                       {2, " posting session."},
                       {4, cp437::fromUtf8("        Press ◄┘ to continue or [F1] to exit.")}});
    ctx_->brightColours();
    // The rows are 9, 11, 13, 15 and 17: the arrow row and the four figure rows. Spaces are
    // written too, which wipes the marks of a date declined earlier.
    for (int r = 0; r <= 4; ++r) {
        for (int c = 1; c <= SegmentColumns; ++c) {
            writeAt(*ctx_, 2 * r + 9, 10 * c + 7, std::string(1, marks[static_cast<size_t>(c - 1)]));
        }
    }
    ctx_->normalColours();
    Key key = con.waitKey();
    closePostingWindow(*ctx_);
    // Any key except the exit key goes on to post.
    return !(key == ctx_->state.ExitKey);
}

// The engine reads the marks from entry 0, today from entry 6 and the posting date from entry 7.
// Entry 8 is searched there for "restore", so "N" asks for no restore. The lock must be marked as
// kept before the next program starts.
void PostingDateSelection::handOver(DaySerial chosen, const std::string& marks) {
    SharedState& s = ctx_->state;
    for (int r = 0; r <= 4; ++r) s.JobParams[static_cast<size_t>(r)] = marks;
    s.JobParams[6] = numberText(static_cast<long long>(periods_.today));
    s.JobParams[7] = numberText(static_cast<long long>(chosen));
    s.JobParams[8] = "N";
    s.JobName = "SALEPST";
    s.ReturnRoute = "VIA02KV0620";
    s.RequestCode = 1;
    keepStoreLockAcrossHandOver(*ctx_);
    ctx_->startProgram("KV0501");
}

}  // namespace kv
