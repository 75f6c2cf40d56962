// `KV0520`, the store's pay period dates maintenance: all 52 dates of kvdpaydt on one
// screen with their weekdays, edited line by line or filled from a first date in steps
// of 7 or 14 days. The table lives in memory; the file is written, all 52 records, only
// when the operator leaves through Exit.
#pragma once

#include <optional>
#include <string>

#include "common/program.h"
#include "payroll/pay_period_dates.h"
#include "store/pay_period_date.h"
#include "store/view_file.h"

namespace kv {

class PayPeriodMaintenance : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0520", "5.0:001"}; }
    void run(Context& ctx) override;

    // Where line n (1..52) of the table stands: four blocks of 13 lines on rows 4..16,
    // at columns 1, 21, 41 and 61.
    static int lineRow(int line);
    static int lineColumn(int line);

private:
    // How the editing of one line ended.
    enum class LineEnd { Accepted, Rejected, Back, Done };

    void drawScreen();
    void loadTable();
    void runMainMenu();
    void editDates();
    void fillTable();
    void editFrom(int line);
    LineEnd editLine(int line, const std::string& before);
    void redrawField(int line, int field);
    void settleLine(int line, const std::string& before);
    void showLine(int line);
    [[noreturn]] void saveAndExit();

    std::string& date(int line) { return table_[static_cast<size_t>(line - 1)]; }
    // The offset in the stored date text of the field typed `field`-th (0..2).
    int textOffset(int field) const;

    Context* ctx_ = nullptr;
    std::optional<ViewFile<PayPeriodDate>> file_;
    PayPeriodTable table_ = emptyPayPeriodTable();
    bool dayFirst_ = false;
    int line_ = 1;
    bool fillMode_ = false;
    bool done_ = false;
};

}  // namespace kv
