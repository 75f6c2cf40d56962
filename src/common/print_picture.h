// The one formatting routine of every screen, printout and log line: a picture such as
// "###.##" or "PROG \      \  ERROR  ###" filled with values in order. Number fields
// round (halves away from zero), string fields cut or pad, "_" makes the next character
// literal and every other character is copied as it stands.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kv {

// One value for a picture: a number (a single, a double or a whole number) or a text.
class PictureValue {
public:
    PictureValue(float v) : value_(v) {}
    PictureValue(double v) : value_(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    PictureValue(T v) : value_(static_cast<double>(v)) {}
    PictureValue(std::string text) : value_(std::move(text)) {}
    PictureValue(std::string_view text) : value_(std::string(text)) {}
    PictureValue(const char* text) : value_(std::string(text)) {}

    bool isText() const { return std::holds_alternative<std::string>(value_); }
    const std::variant<float, double, std::string>& value() const { return value_; }

private:
    std::variant<float, double, std::string> value_;
};

// Fills the picture's fields left to right with `values` and copies the characters
// between them:
// - "#" runs with at most one "." (a field may start with ".", as ".##"): the number
//   rounded to the field's decimals, right-aligned, "-" before its first digit, "0"
//   before the point when there is room; a value too wide for the field is written
//   whole after a "%", and what follows moves right. A number is rounded from the
//   shortest digits that read back as the same value (2.675 gives 2.68), and a value
//   that rounds to zero shows no minus sign. Not-a-number and infinities show "%NAN",
//   "%INF", "%-INF".
// - "\" ... "\": the text cut or padded with blanks to the width from one backslash to
//   the next, both included; a backslash with no partner is copied.
// - "!": the text's first character, a blank for an empty text.
// - "_" and a character: that character; other characters, "," "$" "%" included: copied.
// A text given to a number field counts as its numeric value (as VAL reads it); a number
// given to a text field is written as its number text (" 12"). When the values run out,
// the text stops just before the next field; when the picture runs out with values left,
// it is used again from its start.
std::string formatPicture(std::string_view picture, std::span<const PictureValue> values);
std::string formatPicture(std::string_view picture, std::initializer_list<PictureValue> values);

}  // namespace kv
