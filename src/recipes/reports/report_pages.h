// The page pieces the recipe programs' reports share: the quick reference (one line per
// record with its cost, a new page with its heading every 56 lines) and the heading of a
// complete listing's page (the banner line with date and time, a title, the store line,
// the column heading), and the printing of one record's ingredient lines in a listing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "recipes/reports/report_heading.h"
#include "recipes/reports/two_column_listing.h"
#include "store/recipe_records.h"

namespace kv {

// What a quick reference's page heading says.
struct QuickReferenceTexts {
    std::string_view productBanner;
    std::string_view companyBanner;
    std::string_view title;
    std::string_view storeLine;  // the store number follows it
};

// A quick reference report: begin() prints the first page heading, each record line
// after the 56th of a page brings a new page heading, end() the closing form feed. Every
// page heading begins with a form feed.
class QuickReferencePages {
public:
    QuickReferencePages(Printer& out, const ReportHeading& heading, const QuickReferenceTexts& texts)
        : out_(out), heading_(heading), texts_(texts) {}

    void begin() { printHeading(); }
    // "        ###       \<name 18>\       ###.##  " for record `number`.
    void printRecord(int number, std::string_view name, float cost);
    void end() { out_.line("\f"); }

private:
    void printHeading();

    Printer& out_;
    ReportHeading heading_;
    QuickReferenceTexts texts_;
    int lineCounter_ = 0;
};

// The first line of a listing's page: the date, the banner centred between gaps, the time
// (hours and minutes), 127 characters.
std::string listingBannerLine(const ReportHeading& heading);

// What the complete listings print from column 29: their titles (most of them) and the
// store line.
inline const std::string ListingIndent = std::string(28, ' ');
// The cost line that closes a recipe or sub-recipe in its listing.
inline constexpr std::string_view ListingCostPicture = "COST      : ###.##  ";

// A listing's page heading: the banner line, `title` as given (a whole line), the store
// line, an empty line and `columnHeading`; the line counter becomes 8.
void printListingHeading(TwoColumnListing& listing, const ReportHeading& heading, std::string_view title,
                         std::string_view columnHeading);

// Prints the ingredient lines of `record` that have a number other than 0 and a portion
// of at least one thousandth, as `describe` makes them (nothing: the line is left out).
// Returns the sum of the printed lines' costs.
float printRecordLines(TwoColumnListing& listing, const IngredientRecord& record,
                       const std::function<std::optional<ListingLine>(const IngredientLine&)>& describe);

// The number of lines of `record` that `counts` accepts.
int countLines(const IngredientRecord& record, const std::function<bool(const IngredientLine&)>& counts);

}  // namespace kv
