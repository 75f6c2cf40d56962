// The page layout shared by the complete listings of the recipe programs: a wide page on
// which each record's ingredient lines run in two columns (left column row left open,
// right column ending it), the record's number and name on its first line, ditto marks
// under a name already printed, a rule line before each new name, and a new page with
// its heading when a record would not fit. The caller says what goes into each line and
// what closes a record; this class keeps the page state.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace kv {

// One printed ingredient line of a listing.
struct ListingLine {
    float ingredient = 0;
    std::string description;
    float portion = 0;
    std::string unitLabel;
    float cost = 0;
};

class TwoColumnListing {
public:
    // The pictures of the two columns take, in order: (left) number text, name text,
    // ingredient, description, portion, unit label, cost; (right) ingredient,
    // description, portion, unit label, cost. `pageHeading` prints a page heading
    // (without a form feed) and sets the line counter.
    TwoColumnListing(Printer& out, std::string leftPicture, std::string rightPicture,
                     std::function<void(TwoColumnListing&)> pageHeading);

    Printer& out() { return out_; }
    int lineCounter() const { return lineCounter_; }
    void setLineCounter(int n) { lineCounter_ = n; }
    void addLines(int n) { lineCounter_ += n; }

    // Sends the printer codes' "before" code (characters 1 to 3, no line end), then the
    // first page heading.
    void begin(std::string_view printerCodes);
    // A record of `usedLines` lines needing `extraLines` more: when the line counter plus
    // both is above 62, a form feed and a new page heading first. The next printed line
    // is then the record's first.
    void beginRecord(int recordNumber, std::string nameText, int usedLines, int extraLines);
    // One ingredient line in the next column. The record's first printed line carries its
    // number as three digits; a name other than the one printed last is preceded by the
    // rule line, the same name is printed as ditto marks.
    void printLine(const ListingLine& line);
    // Ends a left-column row that is still open (with an empty print).
    void endOpenRow();
    // One empty print: it ends a left-column row that is still open, or leaves an empty
    // line after a complete row.
    void emptyPrint();
    // Whether the last ingredient line left its row open.
    bool rowOpen() const { return rowOpen_; }
    // A whole line of its own (the record's closing lines); the next ingredient line goes
    // into the left column.
    void printClosingLine(std::string_view text);
    // A form feed, then the printer codes' "after" code (characters 4 to 6, no line end).
    void end(std::string_view printerCodes);

    static constexpr int PageLength = 62;
    static inline const std::string Rule = std::string(131, '-');
    static constexpr std::string_view Ditto = "   ''";

private:
    Printer& out_;
    std::string leftPicture_, rightPicture_;
    std::function<void(TwoColumnListing&)> pageHeading_;
    int lineCounter_ = 0;
    bool leftNext_ = true;
    bool rowOpen_ = false;
    int recordNumber_ = 0;
    bool firstLine_ = true;
    std::string nameText_;
    std::string namePrintedLast_;
};

}  // namespace kv
