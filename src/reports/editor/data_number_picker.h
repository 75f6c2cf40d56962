// The data number picker behind "?" in the editor's formula and data number fields: a
// browse list of the template's data file fields ("D12  Item description"), built from
// the field description files on first use and kept for the run; the chosen entry's
// three-character code is what the caller pastes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Context;

// The entries of the list for data file code `code` ("1".."8"), padding included (four
// empty entries before the first real one, five after, the first of those 52 spaces for
// codes 5 to 8). `descriptionFile` is the content of the code's description file: records
// of 50 bytes with a 30-byte description for codes 1 to 4, of 42 bytes with a 20-byte one
// (records 1 to 85) for codes 5 to 8, followed for those by the fixed entries D86 to D98.
// Indexed from 1 like every browse list (entry 0 unused). Empty for any other code.
std::vector<std::string> dataNumberEntries(char code, std::string_view descriptionFile);

class DataNumberPicker {
public:
    explicit DataNumberPicker(Context& ctx) : ctx_(ctx) {}
    // Shows the list for `code` and returns the chosen data number ("D12"), or an empty
    // text when the operator left the list or the code opens none.
    std::string pick(char code);

private:
    const std::vector<std::string>& entriesFor(char code);

    Context& ctx_;
    std::optional<char> builtFor_;
    std::vector<std::string> entries_;
};

}  // namespace kv
