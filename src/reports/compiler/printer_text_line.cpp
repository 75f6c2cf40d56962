/*
 * Turns a printer code into one line of text and back. The reader tells the two forms apart by
 * length alone: one escape already takes four characters, so a line of up to three is a plain
 * code, and a longer one must decode strictly or is refused.
 */
#include "reports/compiler/printer_text_line.h"

namespace kv {
namespace {

// The longest code the printer codes of the block hold (printer_codes.h).
constexpr std::size_t LongestPlainCode = 3;

bool endsLines(char c) { return c == '\r' || c == '\n'; }
bool escaped(char c) { return endsLines(c) || c == '\\'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string printerTextLine(std::string_view code) {
    if (code.find_first_of("\r\n") == std::string_view::npos) return std::string(code);
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string line;
    for (char c : code) {
        if (!escaped(c)) {
            line += c;
            continue;
        }
        // Unsigned, so that the shift gives an index of 0 to 15; a carriage return, 13, becomes
        // "\x0D".
        auto byte = static_cast<unsigned char>(c);
        line += "\\x";
        line += Hex[byte >> 4];
        line += Hex[byte & 15];
    }
    return line;
}

std::optional<std::string> printerTextOfLine(std::string_view line) {
    if (line.size() <= LongestPlainCode) return std::string(line);
    std::string code;
    bool endOfLineSeen = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (endsLines(line[i])) return std::nullopt;
        if (line[i] != '\\') {
            code += line[i];
            continue;
        }
        // An escape needs three more characters: in a line of four, a backslash at index 0 passes
        // and one at index 1 is refused.
        if (i + 3 >= line.size()) return std::nullopt;
        int hi = hexValue(line[i + 2]), lo = hexValue(line[i + 3]);
        if (line[i + 1] != 'x' || hi < 0 || lo < 0) return std::nullopt;
        char c = static_cast<char>(hi * 16 + lo);
        // "\x41" is refused although its digits are valid, because the writer leaves such a
        // character plain.
        if (!escaped(c)) return std::nullopt;
        endOfLineSeen = endOfLineSeen || endsLines(c);
        code += c;
        i += 3;
    }
    // The compiler escapes only a code that needs it, and a code has three places.
    if (!endOfLineSeen || code.size() > LongestPlainCode) return std::nullopt;
    return code;
}

}  // namespace kv
