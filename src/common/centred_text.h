// A text centred on the 80-column screen row the way every title and bar of the suite is:
// round(39 - length / 2) spaces, the text, round(40 - length / 2) spaces (halves away
// from zero), so that what stood on the row before is wiped.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The centred row; a long text gets no spaces where the rule leaves none.
std::string centredText(std::string_view text);

}  // namespace kv
