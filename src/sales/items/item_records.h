// The two rules that rewrite a sales item record: blanking an item (what Delete and Add
// do) and resetting its sales figures. Both work on the record in memory and touch only
// the fields they name; every other byte, the fields the sales programs do not use
// included, stays as the record held it.
#pragma once

#include "store/sales_item.h"

namespace kv {

// Sets to 0 the sold, waste and promotion quantities and the two dollar figures of the
// five period groups and of the pending group (fields 6 to 30 and 34 to 38), and the
// seven weekday averages (39 to 45).
void resetSalesFigures(SalesItem& item);

// Blanks an item: name and menu letter spaces; PLU, price, department, recipe number and
// the three costs (31 to 33) 0; and every figure that resetSalesFigures clears. Fields 47
// to 55 and the unused end of the record are left as they are.
void blankSalesItem(SalesItem& item);

}  // namespace kv
