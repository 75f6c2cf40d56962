/*
 * Splits one code string into a part from offset 0 and a part from offset 3, each of at most three
 * characters.
 */
#include "common/printer_codes.h"

namespace kv {
namespace {

constexpr std::size_t CodePlaces = 3;

std::string codeAt(std::string_view printerCodes, std::size_t first) {
    if (first >= printerCodes.size()) return {};
    // Zero bytes are dropped only at the end of a part.
    std::string_view code = printerCodes.substr(first, CodePlaces);
    while (!code.empty() && code.back() == '\0') code.remove_suffix(1);
    return std::string(code);
}

}  // namespace

std::string printerCodesBefore(std::string_view printerCodes) { return codeAt(printerCodes, 0); }
std::string printerCodesAfter(std::string_view printerCodes) { return codeAt(printerCodes, CodePlaces); }

}  // namespace kv
