// The sales item adjustment report: the printed list of every sales item a posting run
// posts, in item record order, under a heading block that repeats (without a form feed)
// when the 61-line page is full, and closed by its end lines.
#pragma once

#include <string>

#include "common/dates.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "sales/posting/posting_run.h"

namespace kv {

// The heading's first line: store, the processing date (MM-DD-YYYY) and the posting date.
std::string adjustmentReportTitle(const std::string& storeSuffix, const DateTime& processed, DaySerial postingDate);
// One item's line, 83 characters.
std::string adjustmentReportLine(const PostedItem& item);

class AdjustmentReport {
public:
    // `printer` must outlive the report. `printerCodes` characters 1-3 open the report,
    // 4-6 close it.
    AdjustmentReport(Printer& printer, std::string title, std::string printerCodes)
        : printer_(printer), title_(std::move(title)), codes_(std::move(printerCodes)) {}

    // The opening codes and the heading block.
    void start();
    void item(const PostedItem& posted);
    // "Nothing to post..." when no item was posted, the end line, the form feed and the
    // closing codes.
    void end(bool anythingPosted);

    static constexpr int PageLines = 61;

private:
    void heading();

    Printer& printer_;
    std::string title_;
    std::string codes_;
    int lineCounter_ = 0;
};

}  // namespace kv
