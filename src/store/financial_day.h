// One day of the store's financial year in KVDFIN (430 bytes; record 1 is the first day,
// the records in date order), read and written through the dictionary's "Financial" table.
// Record 1 also carries the store's posting orientation.
#pragma once

#include <string>
#include <string_view>

#include "store/record.h"

namespace kv {

class FinancialDay : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDFIN";
    static constexpr bool PerStore = true;
    static const FieldTable& layout();

    FinancialDay() : RecordView(layout()) {}
    explicit FinancialDay(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    // Financial figure n, 1 to 85 (1-10 doubles, 11-85 singles).
    double figure(int n) const { return record_.number(checkedFigure(n)); }
    void setFigure(int n, double v) { record_.setNumber(checkedFigure(n), v); }

    // Character 2 of field 90: "A", "D" or "W" in record 1.
    char postingOrientation() const { return record_.text(90)[1]; }
    void setPostingOrientation(char c);

    // The day's date as "YYYYMMDD" (field 91).
    std::string date() const { return record_.text(91); }
    void setDate(std::string_view v) { record_.setText(91, v); }
    int period() const { return record_.int16(92); }
    void setPeriod(long long v) { record_.setInt16(92, v); }
    int week() const { return record_.int16(93); }
    void setWeek(long long v) { record_.setInt16(93, v); }
    std::string dayOfWeek() const { return record_.text(94); }
    void setDayOfWeek(std::string_view v) { record_.setText(94, v); }
    std::string currentDayMarker() const { return record_.text(95); }
    void setCurrentDayMarker(std::string_view v) { record_.setText(95, v); }
    // The day status letter (field 96): "A" marks the current business day, "M" the last
    // day of the year; the letters ascend over the records.
    char status() const { return record_.text(96)[0]; }
    void setStatus(char c) { record_.setText(96, std::string_view(&c, 1)); }
    std::string glPostFlag() const { return record_.text(97); }
    void setGlPostFlag(std::string_view v) { record_.setText(97, v); }
    std::string periodFlag() const { return record_.text(98); }
    void setPeriodFlag(std::string_view v) { record_.setText(98, v); }

    static constexpr char CurrentDayStatus = 'A';
    static constexpr char YearEndStatus = 'M';

private:
    static int checkedFigure(int n);
};

}  // namespace kv
