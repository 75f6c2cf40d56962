/*
 * Prints the adjustment report line by line to the printer it is given. The caller must call start
 * once, then item for each posted item, then end; the heading is repeated by item itself when the
 * line counter passes the page length. The printer codes frame the output, sent before the first
 * heading and after the last line.
 */
#include "sales/posting/adjustment_report.h"

#include "common/print_picture.h"
#include "common/printer_codes.h"
#include "recipes/reports/report_heading.h"

namespace kv {
namespace {

constexpr const char* ColumnHeading =
    "Rec#     Description             Sold   Waste  Promo  Dollars Sold  Dollars Promo ";
constexpr const char* ItemPicture =
    " ###     \\                \\      ####    ####   ####      ####.##       ####.##    ";
constexpr int LinesAfterHeading = 4;

}  // namespace

std::string adjustmentReportTitle(const std::string& storeSuffix, const DateTime& processed, DaySerial postingDate) {
    CalendarDate post = calendarDate(postingDate);
    return "Sales Item adjustment report     Store " + storeSuffix + " Processed " + reportDate(processed) +
           " Post date " + formatPicture("##_-##_-####", {post.month, post.day, post.year});
}

std::string adjustmentReportLine(const PostedItem& x) {
    return formatPicture(ItemPicture, {x.record, x.name, x.sold, x.waste, x.promo, x.dollarsSold, x.dollarsPromo});
}

void AdjustmentReport::start() {
    printer_.write(printerCodesBefore(codes_));
    heading();
}

void AdjustmentReport::heading() {
    printer_.line(title_);
    printer_.line(ColumnHeading);
    printer_.line(std::string(82, '-'));
    lineCounter_ = LinesAfterHeading;
}

void AdjustmentReport::item(const PostedItem& posted) {
    // The heading leaves the counter at 4, so items 1 to 57 bring it to 61, and item 58, making it
    // 62, prints a new heading first.
    if (++lineCounter_ > PageLines) heading();
    printer_.line(adjustmentReportLine(posted));
}

void AdjustmentReport::end(bool anythingPosted) {
    if (!anythingPosted) printer_.line("Nothing to post...");
    printer_.line("***End of report***");
    printer_.line("\f");
    printer_.write(printerCodesAfter(codes_));
}

}  // namespace kv
