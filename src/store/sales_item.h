// A sales item record of KVDITEM (200 bytes; the record number is the item number), read
// and written through the dictionary's "SALES ITEM" table. Fields the view does not name
// are reached by data number through fields() and pass through unchanged.
#pragma once

#include <string>
#include <string_view>

#include "store/record.h"
#include "store/segment.h"

namespace kv {

// One five-field group: sold, waste and promotion quantities (int16), dollars sold and
// dollars promotion (single).
struct SalesFigures {
    int sold = 0;
    int waste = 0;
    int promo = 0;
    float dollarsSold = 0;
    float dollarsPromo = 0;
    friend bool operator==(const SalesFigures&, const SalesFigures&) = default;
};

class SalesItem : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDITEM";
    static constexpr bool PerStore = true;
    static const FieldTable& layout();

    SalesItem() : RecordView(layout()) {}
    explicit SalesItem(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    std::string name() const { return record_.text(1); }  // field 1, 18 bytes
    void setName(std::string_view v) { record_.setText(1, v); }
    float pluNumber() const { return record_.single(2); }
    void setPluNumber(float v) { record_.setSingle(2, v); }
    int department() const { return record_.int16(3); }
    void setDepartment(long long v) { record_.setInt16(3, v); }
    float price() const { return record_.single(4); }
    void setPrice(float v) { record_.setSingle(4, v); }
    // Record number in KVDRECP; 0 = no recipe.
    int recipeNumber() const { return record_.int16(5); }
    void setRecipeNumber(long long v) { record_.setInt16(5, v); }

    // The data number of a segment group's first field (6, 11, 16, 21, 26).
    static int firstFieldOf(Segment s) { return 6 + 5 * segmentIndex(s); }
    SalesFigures figures(Segment s) const { return group(firstFieldOf(s)); }
    void setFigures(Segment s, const SalesFigures& f) { setGroup(firstFieldOf(s), f); }

    // Recipe cost at current-period (31), previous-week (32) and previous-period (33)
    // ingredient costs.
    float currentCost() const { return record_.single(31); }
    void setCurrentCost(float v) { record_.setSingle(31, v); }
    float previousWeekCost() const { return record_.single(32); }
    void setPreviousWeekCost(float v) { record_.setSingle(32, v); }
    float previousPeriodCost() const { return record_.single(33); }
    void setPreviousPeriodCost(float v) { record_.setSingle(33, v); }

    // The figures waiting to be posted (fields 34 to 38).
    static constexpr int PendingFirstField = 34;
    SalesFigures pending() const { return group(PendingFirstField); }
    void setPending(const SalesFigures& f) { setGroup(PendingFirstField, f); }
    // The pending fields' 14 bytes (offsets 112 to 125) as stored, for byte-for-byte moves.
    static constexpr int PendingOffset = 112;
    static constexpr int PendingBytes = 14;
    std::string pendingBytes() const { return record_.raw(PendingOffset, PendingBytes); }
    // `b` must be 14 bytes.
    void setPendingBytes(std::string_view b);

    // Average sales figure of a weekday, 1 = Friday .. 7 = Thursday (field 38 + weekday).
    float weekdayAverage(int weekday) const { return record_.single(weekdayField(weekday)); }
    void setWeekdayAverage(int weekday, float v) { record_.setSingle(weekdayField(weekday), v); }

    std::string menuLetter() const { return record_.text(46); }
    void setMenuLetter(std::string_view v) { record_.setText(46, v); }

private:
    static int weekdayField(int weekday);
    SalesFigures group(int first) const;
    void setGroup(int first, const SalesFigures& f);
};

}  // namespace kv
