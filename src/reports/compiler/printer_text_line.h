// Lines 9 and 10 of the compiled report file hold the printer codes sent around a wide
// report, at most three characters each. A code holding a carriage return or a line feed
// would end its line early and shift every line after it, so such a code is written in
// an escaped form that keeps the file's lines whole; every other code is written as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The line that holds `code`: the code itself when it holds neither carriage return nor
// line feed; otherwise the code with each carriage return, line feed and backslash
// written as "\xHH" (hexadecimal), which makes the line longer than any plain code.
std::string printerTextLine(std::string_view code);

// The code a printer text line holds: a line of up to three characters is the code as it
// stands; a longer one is the escaped form, read back. Nothing for a longer line that is
// no escaped form (a damaged file).
std::optional<std::string> printerTextOfLine(std::string_view line);

}  // namespace kv
