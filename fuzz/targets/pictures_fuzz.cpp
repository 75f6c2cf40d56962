// The number and picture routines over any text: the input up to its first NUL is a
// picture, the rest a typed value, given to the picture as a double, a single and a text,
// and read as VAL and as a formula number reads it; the value is also written in the
// standard numeric text forms.
#include <cfloat>
#include <cmath>
#include <string>

#include "common/basic_val.h"
#include "common/number_style.h"
#include "common/print_picture.h"
#include "fuzz/targets/fuzz_check.h"
#include "reports/compiler/formula_number.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::bytesOf(data, size);
    std::size_t nul = input.find('\0');
    std::string_view picture = input.substr(0, nul);
    std::string_view typed = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
    // A picture is used again from its start while values are left: bound the output.
    if (picture.size() > 400) return 0;
    double value = basicVal(typed);
    formulaNumber(typed);
    // A double beyond a single's range becomes an infinity, as the conversion is defined
    // only inside it.
    float single = std::fabs(value) <= FLT_MAX ? static_cast<float>(value)
                                               : (value < 0 ? -HUGE_VALF : HUGE_VALF);
    formatPicture(picture, {value, single, typed});
    numberText(value);
    numberText(single);
    printedNumber(value);
    printedNumber(single);
    return 0;
}
