// `KV0610`, the front end of sales posting: shows the six posting segments of the store's
// financial calendar with their dates, takes the posting date, shows with check marks
// which segments it will affect, and hands the job to the job program `KV0501`, which
// starts the posting engine. The store's write lock is taken here and kept along the
// chain to the end of the posting.
#pragma once

#include <array>
#include <string>

#include "common/program.h"
#include "sales/posting/financial_periods.h"

namespace kv {

class PostingDateSelection : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0610", "4.1:000"}; }
    void run(Context& ctx) override;

    // The check-mark row of a segment result: character c (1..6) is the check mark
    // (code 251) when column c is affected, else a space.
    static std::string checkMarkRow(const std::string& codes, char orientation);

private:
    void startUp();
    // Returns the chosen date's serial and its segment codes.
    DaySerial enterPostingDate(std::string& codes);
    bool enterDateParts(std::array<int, 3>& parts);
    // The date's rejection message, or empty when the date may be posted.
    std::string rejection(DaySerial chosen, const std::string& codes) const;
    // Shows the affected segments; true when the operator goes on to post.
    bool confirmCheckMarks(const std::string& marks);
    [[noreturn]] void handOver(DaySerial chosen, const std::string& marks);

    Context* ctx_ = nullptr;
    FinancialPeriods periods_;
};

}  // namespace kv
