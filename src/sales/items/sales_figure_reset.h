// Function 3 of the sales item program: the reset of sales figures. After a warning and a
// confirming menu, every item's period, pending and weekday figures are set to 0 in one
// all-or-nothing save; names, prices, recipes, costs and every other field stay.
#pragma once

#include "common/context.h"
#include "store/sales_item.h"
#include "store/view_file.h"

namespace kv {

// Shows the warning and the menu; resets every item when the operator chooses so. Returns
// either way; the program then leaves for the main menu.
void runSalesFigureReset(Context& ctx, ViewFile<SalesItem>& items);

}  // namespace kv
