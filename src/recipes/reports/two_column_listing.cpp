/*
 * Fills the two columns by alternating between them, one state flag choosing the next column and
 * another telling whether a row still lacks its line end. A caller starts with begin(), announces
 * each record with beginRecord() before its lines, and closes the listing with end(). The name
 * printed last is kept across records and pages, so a repeated name stays a ditto even at the top
 * of a page.
 */
#include "recipes/reports/two_column_listing.h"

#include "common/dates.h"
#include "common/print_picture.h"
#include "common/printer_codes.h"

namespace kv {

TwoColumnListing::TwoColumnListing(Printer& out, std::string leftPicture, std::string rightPicture,
                                   std::function<void(TwoColumnListing&)> pageHeading)
    : out_(out), leftPicture_(std::move(leftPicture)), rightPicture_(std::move(rightPicture)),
      pageHeading_(std::move(pageHeading)) {}

void TwoColumnListing::begin(std::string_view printerCodes) {
    out_.write(printerCodesBefore(printerCodes));
    lineCounter_ = 0;
    leftNext_ = true;
    pageHeading_(*this);
}

void TwoColumnListing::beginRecord(int recordNumber, std::string nameText, int usedLines, int extraLines) {
    // A sum of exactly 62 still fits: 58 + 3 + 1 stays on the page, 58 + 4 + 1 starts a new one.
    if (lineCounter_ + usedLines + extraLines > PageLength) {
        out_.line("\f");
        leftNext_ = true;
        pageHeading_(*this);
    }
    recordNumber_ = recordNumber;
    nameText_ = std::move(nameText);
    firstLine_ = true;
}

void TwoColumnListing::printLine(const ListingLine& line) {
    std::string numberText = firstLine_ ? zeroPadded(recordNumber_, 3) : std::string();
    firstLine_ = false;
    std::string nameText;
    // The rule is sent straight away, so a row left open by the previous record must be ended
    // before this call.
    if (nameText_ != namePrintedLast_) {
        out_.line(Rule);
        leftNext_ = true;
        namePrintedLast_ = nameText_;
        nameText = nameText_;
    } else {
        nameText = Ditto;
    }
    if (leftNext_) {
        // Counted on the left half only, since the right half shares the row.
        ++lineCounter_;
        out_.write(formatPicture(leftPicture_, {numberText, nameText, line.ingredient, line.description,
                                                line.portion, line.unitLabel, line.cost}));
        rowOpen_ = true;
    } else {
        out_.line(formatPicture(rightPicture_, {line.ingredient, line.description, line.portion, line.unitLabel,
                                                line.cost}));
        rowOpen_ = false;
    }
    leftNext_ = !leftNext_;
}

void TwoColumnListing::endOpenRow() {
    // The column choice is not reset here; a closing line, new name or new page does that.
    if (rowOpen_) out_.line();
    rowOpen_ = false;
}

void TwoColumnListing::emptyPrint() {
    out_.line();
    rowOpen_ = false;
}

void TwoColumnListing::printClosingLine(std::string_view text) {
    out_.line(text);
    leftNext_ = true;
}

void TwoColumnListing::end(std::string_view printerCodes) {
    out_.line("\f");
    out_.write(printerCodesAfter(printerCodes));
}

}  // namespace kv
