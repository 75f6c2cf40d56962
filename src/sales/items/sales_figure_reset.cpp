/*
 * Paints the warning, asks for a choice, and on any answer but the reset returns before a record
 * is touched. On a reset it shows a stand-by line and rewrites each item through a single
 * transaction, so the work becomes permanent only at the commit.
 */
#include "sales/items/sales_figure_reset.h"

#include <array>

#include "common/screen_text.h"
#include "common/select_menu.h"
#include "sales/items/item_records.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = "Reset sales items for store #";
const std::array<std::string_view, 4> WarningLines = {
    "This function will reset  sold, waste, promo and average sales ",
    "figures for every sales item.",
    "Once this function has been executed the information listed above",
    "cannot be recovered.",
};
constexpr std::string_view StandBy = "Resetting sales items.  Please stand by...";

// The menu, entry 0 unused; the blank first entry only beeps.
const std::array<std::string, 4> ResetChoices = {"", " ", "  Reset sales items", "  Exit to Main Menu"};
// Position in ResetChoices: 1 is the blank entry, 2 the reset, 3 the exit.
constexpr int ResetChosen = 2;

void paintWarning(Context& ctx) {
    ctx.normalColours();
    ctx.console.cls();
    writeCentredBar(ctx, 1, std::string(TitleText) + ctx.state.StoreSuffix);
    for (size_t i = 0; i < WarningLines.size(); ++i) {
        writeAt(ctx, 2 + static_cast<int>(i), 1, WarningLines[i]);
    }
}

bool confirmed(Context& ctx) { return selectBelowBlankLine(ctx, 5, 3, ResetChoices) == ResetChosen; }

void showStandBy(Context& ctx) {
    // Put on the screen before the loop starts, since the loop itself paints nothing.
    writeBrightBlinking(ctx, 24, 1, StandBy);
    ctx.console.refresh();
}

// Resets the figures of items 1..count in one store transaction.
void resetEveryItem(Context& ctx, ViewFile<SalesItem>& items) {
    StoreTransaction tx(ctx.files, ctx.state.DataPath);
    for (int r = 1; r <= items.count(); ++r) {
        // Each record is read whole and written whole, so the fields the reset leaves alone go
        // back unchanged.
        SalesItem item = items.read(r);
        resetSalesFigures(item);
        tx.write(items.file(), r, item.bytes());
    }
    tx.commit();
}

}  // namespace

void runSalesFigureReset(Context& ctx, ViewFile<SalesItem>& items) {
    paintWarning(ctx);
    if (!confirmed(ctx)) return;
    showStandBy(ctx);
    resetEveryItem(ctx, items);
}

}  // namespace kv
