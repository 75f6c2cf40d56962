#include "payroll/pay_period_maintenance.h"

#include "common/basic_val.h"
#include "common/dates.h"
#include "common/errbeep.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/screen_text.h"
#include "common/select_menu.h"
#include "store/store_access.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr const char* Title = "Pay Period Dates Maintenance";
constexpr int PromptRow = 23;
constexpr int PromptColumn = 10;

SelectArgs menuOf(std::initializer_list<const char*> choices, int place) {
    SelectArgs menu;
    int k = 0;
    for (const char* choice : choices) menu.choices[static_cast<size_t>(++k)] = choice;
    menu.count = k;
    menu.place = place;
    return menu;
}

}  // namespace

int PayPeriodMaintenance::lineRow(int line) {
    int block = (line + 12) / 13;  // the integer part of line / 13 + 0.99
    return line - 13 * block + 16;
}

int PayPeriodMaintenance::lineColumn(int line) { return 20 * ((line + 12) / 13) - 19; }

int PayPeriodMaintenance::textOffset(int field) const {
    static constexpr int monthFirst[] = {0, 3, 6};
    static constexpr int dayFirstOrder[] = {3, 0, 6};
    return (dayFirst_ ? dayFirstOrder : monthFirst)[field];
}

void PayPeriodMaintenance::run(Context& ctx) {
    ctx_ = &ctx;
    holdStoreForChanges(ctx);
    dayFirst_ = dayFirst(ctx.state.StoreOptions);
    drawScreen();
    loadTable();
    runMainMenu();
}

void PayPeriodMaintenance::drawScreen() {
    Console& con = ctx_->console;
    ctx_->normalColours();
    con.cls();
    writeCentredBar(*ctx_, 1, Title);
    for (int n = 1; n <= PayPeriodCount; ++n) {
        con.locate(lineRow(n), lineColumn(n));
        con.print(formatPicture("##:", {n}));
    }
}

// The file's record buffer is the block's `RecordField`: every record read passes through
// it, so the block holds the last record read (and, after the exit, the last written).
void PayPeriodMaintenance::loadTable() {
    file_.emplace(openStoreFile<PayPeriodDate>(*ctx_));
    for (int n = 1; n <= PayPeriodCount; ++n) {
        date(n) = std::string(NoDate);
        if (file_->contains(n)) {
            ctx_->state.RecordField = file_->read(n).bytes();
            date(n) = ctx_->state.RecordField;
        }
        showLine(n);
    }
}

void PayPeriodMaintenance::showLine(int line) {
    Console& con = ctx_->console;
    const std::string& text = date(line);
    ctx_->normalColours();
    con.locate(lineRow(line), lineColumn(line) + 4);
    con.print(dayFirst_ ? displayOrder(text, ctx_->state.StoreOptions) : text);
    con.locate(lineRow(line), lineColumn(line) + 14);
    con.print(checkPayPeriodDate(text).weekday);
}

void PayPeriodMaintenance::runMainMenu() {
    for (;;) {
        SelectArgs menu = menuOf({"      Edit Dates", " Fill Table with Dates", "         Exit"}, 4);
        SELECT(*ctx_, menu, WindowGeneration::Early);
        if (menu.selection == 1) {
            editDates();
        } else if (menu.selection == 2) {
            fillTable();
        } else {
            saveAndExit();
        }
    }
}

void PayPeriodMaintenance::editDates() {
    Console& con = ctx_->console;
    ctx_->normalColours();
    FieldEntry entry{"Enter line : ", fieldPosition(PromptRow, PromptColumn + 1), 2, "", 0};
    INKEY(*ctx_, entry);
    con.locate(PromptRow, PromptColumn);
    con.print(std::string(20, ' '));
    double line = basicVal(entry.value);  // the F1 code and an empty value read as 0
    if (line < 1 || line > PayPeriodCount) return;
    ctx_->highlightColours();
    con.locate(PromptRow, PromptColumn);
    con.print("  Press F1 When Done ");
    ctx_->normalColours();
    fillMode_ = false;
    editFrom(static_cast<int>(line));
    ctx_->normalColours();
    con.locate(PromptRow, PromptColumn);
    con.print(std::string(21, ' '));
}

void PayPeriodMaintenance::fillTable() {
    for (;;) {
        SelectArgs menu = menuOf({"   Weekly Pay Periods", " Bi-Weekly Pay Periods", "         Exit"}, 5);
        SELECT(*ctx_, menu, WindowGeneration::Early);
        if (menu.selection != 1 && menu.selection != 2) return;
        fillMode_ = true;
        editFrom(1);
        fillMode_ = false;
        if (done_) continue;
        fillPayPeriods(table_, menu.selection == 1 ? PayFrequency::Weekly : PayFrequency::BiWeekly);
        for (int n = 2; n <= PayPeriodCount; ++n) showLine(n);
        return;
    }
}

// Edits line after line, round the table, until F1 (or, in fill mode, until line 1 holds
// a valid date). `before` is what a line held when the editing came to it: a line left
// without passing the date check gets it back.
void PayPeriodMaintenance::editFrom(int line) {
    done_ = false;
    line_ = line;
    bool newLine = true;
    std::string before;
    for (;;) {
        if (line_ < 1) line_ = PayPeriodCount;
        if (line_ > PayPeriodCount) line_ = 1;
        if (fillMode_) line_ = 1;
        if (newLine) before = date(line_);
        LineEnd end = editLine(line_, before);
        newLine = end != LineEnd::Rejected;
        switch (end) {
            case LineEnd::Done: return;
            case LineEnd::Back: --line_; break;
            case LineEnd::Rejected: break;
            case LineEnd::Accepted:
                if (fillMode_) return;
                ++line_;
                break;
        }
    }
}

PayPeriodMaintenance::LineEnd PayPeriodMaintenance::editLine(int line, const std::string& before) {
    const int start = fieldPosition(lineRow(line), lineColumn(line) + 4);
    int field = 0;
    while (field < 3) {
        FieldEntry entry{"", start + 3 * field, 2, "", 0};
        INKEY(*ctx_, entry);
        if (entry.value == ctx_->state.ExitKey) {
            done_ = true;
            entry.value.clear();
        }
        if (!entry.value.empty()) date(line) = withDatePart(date(line), textOffset(field), entry.value);
        redrawField(line, field);
        if (done_) {
            settleLine(line, before);
            return LineEnd::Done;
        }
        if (entry.backFlag == 1) {
            if (field == 0) {
                settleLine(line, before);
                return LineEnd::Back;
            }
            --field;
        } else {
            ++field;
        }
    }
    if (!checkPayPeriodDate(date(line)).valid()) {
        std::string message;
        ERRBEEP(*ctx_, message, "Invalid Date");
        return LineEnd::Rejected;
    }
    showLine(line);
    return LineEnd::Accepted;
}

void PayPeriodMaintenance::redrawField(int line, int field) {
    ctx_->normalColours();
    ctx_->console.locate(lineRow(line), lineColumn(line) + 4 + 3 * field);
    ctx_->console.print(date(line).substr(static_cast<size_t>(textOffset(field)), 2));
}

// A line the operator leaves by F1 or backwards has not been through the date check: it
// keeps what was typed when that makes a valid date or the empty date "00/00/00" (the
// one way to take a pay period out of the table), and gets back `before` otherwise, so
// that no half-typed date reaches the file; its weekday is shown afresh either way.
void PayPeriodMaintenance::settleLine(int line, const std::string& before) {
    if (date(line) != NoDate && !checkPayPeriodDate(date(line)).valid()) date(line) = before;
    showLine(line);
}

// Every record passes through the block's `RecordField`, as the file's record buffer.
// The 52 records land together or not at all.
void PayPeriodMaintenance::saveAndExit() {
    StoreTransaction save(ctx_->files, ctx_->state.DataPath);
    for (int n = 1; n <= PayPeriodCount; ++n) {
        PayPeriodDate record;
        record.setDate(date(n));
        ctx_->state.RecordField = record.bytes();
        save.write(file_->file(), n, record.bytes());
    }
    save.commit();
    file_.reset();
    ctx_->startProgram("kv0000");
}

}  // namespace kv
