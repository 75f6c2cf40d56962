/*
 * Changes the record only in memory through its setters, so callers must write it back themselves
 * to keep the result.
 */
#include "sales/items/item_records.h"

#include "store/segment.h"

namespace kv {

void resetSalesFigures(SalesItem& item) {
    for (Segment s : AllSegments) item.setFigures(s, SalesFigures{});
    item.setPending(SalesFigures{});
    for (int weekday = 1; weekday <= 7; ++weekday) item.setWeekdayAverage(weekday, 0);
}

void blankSalesItem(SalesItem& item) {
    item.setName("");
    item.setMenuLetter("");
    item.setPluNumber(0);
    item.setPrice(0);
    item.setDepartment(0);
    item.setRecipeNumber(0);
    item.setCurrentCost(0);
    item.setPreviousWeekCost(0);
    item.setPreviousPeriodCost(0);
    // Shares the reset, so both rules clear the same figures.
    resetSalesFigures(item);
}

}  // namespace kv
