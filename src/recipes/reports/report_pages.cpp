/*
 * Lays out the headings and record lines of the quick reference and the complete listings. The
 * quick reference counts its own lines and turns its own pages; the listing functions print
 * through a TwoColumnListing, which decides on page breaks, so the heading here only sets its
 * counter. Ingredient lines pass through a caller's function that supplies their text and cost.
 */
#include "recipes/reports/report_pages.h"

#include "common/print_picture.h"

namespace kv {
namespace {

constexpr std::string_view QuickColumnHeading = "   Recipe Number  Recipe Name            Total Cost";
constexpr std::string_view QuickRule = "   ------------------------------------------------";
constexpr std::string_view QuickLinePicture = "        ###       \\                \\       ###.##  ";
constexpr int QuickHeadingLines = 6;
constexpr int QuickPageLimit = 61;

constexpr std::string_view ListingProductBanner = "B r e v a n t i x  S y s t e m  R e p o r t";
constexpr std::string_view ListingCompanyBanner = "V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E";
constexpr std::string_view ListingStoreLine = "                                STORE # ";
constexpr int ListingHeadingLines = 8;

}  // namespace

void QuickReferencePages::printHeading() {
    out_.line("\f");
    bool product = heading_.banner == ReportBanner::Product;
    out_.line(heading_.date + std::string(product ? texts_.productBanner : texts_.companyBanner) + heading_.time);
    out_.line(texts_.title);
    out_.line(std::string(texts_.storeLine) + heading_.storeSuffix);
    out_.line(QuickColumnHeading);
    out_.line(QuickRule);
    // Six lines were just sent, the form feed's among them.
    lineCounter_ = QuickHeadingLines;
}

void QuickReferencePages::printRecord(int number, std::string_view name, float cost) {
    out_.line(formatPicture(QuickLinePicture, {number, std::string(name), cost}));
    // The counter runs from 6 to 62 with the 56th record, so the new heading follows that record
    // at once, even when it is the last.
    if (++lineCounter_ > QuickPageLimit) printHeading();
}

std::string listingBannerLine(const ReportHeading& heading) {
    bool product = heading.banner == ReportBanner::Product;
    // The gaps bring both banners to the same width: 10 + 34 + 43 + 34 + 5 + 1 and 10 + 28 + 55 +
    // 28 + 5 + 1 are both 127. A banner of another length needs another gap.
    std::string gap(product ? 34 : 28, ' ');
    return formatPicture("\\        \\", {heading.date}) + gap +
           std::string(product ? ListingProductBanner : ListingCompanyBanner) + gap +
           formatPicture("\\   \\", {heading.time.substr(0, 5)}) + " ";
}

void printListingHeading(TwoColumnListing& listing, const ReportHeading& heading, std::string_view title,
                         std::string_view columnHeading) {
    Printer& out = listing.out();
    out.line(listingBannerLine(heading));
    out.line(title);
    out.line(ListingIndent + std::string(ListingStoreLine) + heading.storeSuffix);
    out.line();
    out.line(columnHeading);
    listing.setLineCounter(ListingHeadingLines);
}

float printRecordLines(TwoColumnListing& listing, const IngredientRecord& record,
                       const std::function<std::optional<ListingLine>(const IngredientLine&)>& describe) {
    float total = 0;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = record.line(k);
        if (line.isEmpty() || line.portionThousandths < 1) continue;
        std::optional<ListingLine> printed = describe(line);
        // A line left out here adds nothing to the total either.
        if (!printed) continue;
        total += printed->cost;
        listing.printLine(*printed);
    }
    return total;
}

int countLines(const IngredientRecord& record, const std::function<bool(const IngredientLine&)>& counts) {
    int n = 0;
    // Empty lines are offered too, so `counts` must reject them itself.
    for (int k = 1; k <= IngredientRecord::Lines; ++k)
        if (counts(record.line(k))) ++n;
    return n;
}

}  // namespace kv
