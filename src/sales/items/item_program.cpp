/*
 * Clears the screen and opens the files only after the store is held, then passes the requested
 * function number to the maintenance screen or the figure reset.
 */
#include "sales/items/item_program.h"

#include "sales/items/item_maintenance.h"
#include "sales/items/sales_figure_reset.h"
#include "store/store_access.h"

namespace kv {

void SalesItemProgram::run(Context& ctx) {
    ctx_ = &ctx;
    holdStoreForChanges(ctx);
    startUp();
    dispatchRequest(ctx, [this](int function) { runFunction(function); });
}

void SalesItemProgram::startUp() {
    ctx_->normalColours();
    ctx_->console.cls();
    // Must be filled before the dispatch, since both functions use the files.
    files_.emplace(openItemProgramFiles(*ctx_));
}

void SalesItemProgram::runFunction(int function) {
    switch (function) {
    case 1:
    case 2:
        ItemMaintenance(*ctx_, *files_).run();
        break;
    case 3:
        runSalesFigureReset(*ctx_, files_->items);
        break;
    default:
        break;
    }
}

}  // namespace kv
