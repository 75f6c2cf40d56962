// The five reporting segments that recur, always in this order, in the sales item and
// inventory records.
#pragma once

#include <array>

namespace kv {

enum class Segment { CurrentDay = 0, CurrentWeek, CurrentPeriod, PreviousWeek, PreviousPeriod };

inline constexpr std::array<Segment, 5> AllSegments = {Segment::CurrentDay, Segment::CurrentWeek,
                                                      Segment::CurrentPeriod, Segment::PreviousWeek,
                                                      Segment::PreviousPeriod};

constexpr int segmentIndex(Segment s) { return static_cast<int>(s); }

}  // namespace kv
