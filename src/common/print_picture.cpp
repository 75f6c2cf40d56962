/*
 * Fills a picture by walking it from left to right, testing at each place whether a field starts
 * there and giving each field the next value. Number fields go through `numberOf` and are rounded
 * on decimal digits, not in binary; text fields go through `textOf`. Either kind of field takes
 * either kind of value. The index of the next value runs on when the picture starts over.
 */
#include "common/print_picture.h"

#include <cmath>

#include "common/basic_val.h"
#include "common/decimal_digits.h"
#include "common/number_style.h"

namespace kv {
namespace {

struct NumberField {
    int whole = 0;      // "#" before the point
    int decimals = 0;   // "#" after it
    bool point = false;
};

// A number as the field reads it: its digits and whether it is finite.
struct FieldNumber {
    DecimalDigits digits;
    double raw = 0;
    bool finite = true;
};

FieldNumber numberOf(const PictureValue& v) {
    FieldNumber n;
    if (const float* f = std::get_if<float>(&v.value())) {
        n.raw = *f;
        if ((n.finite = std::isfinite(*f))) n.digits = shortestDigits(*f);
        return n;
    }
    n.raw = v.isText() ? basicVal(std::get<std::string>(v.value())) : std::get<double>(v.value());
    if ((n.finite = std::isfinite(n.raw))) n.digits = shortestDigits(n.raw);
    return n;
}

std::string textOf(const PictureValue& v) {
    if (const auto* s = std::get_if<std::string>(&v.value())) return *s;
    if (const float* f = std::get_if<float>(&v.value())) return numberText(*f);
    return numberText(std::get<double>(v.value()));
}

// Right-aligns the mark in the field's full width, point included, and never cuts it: "##.##"
// gives " %INF".
std::string formatNonFinite(const NumberField& f, double raw) {
    std::string text = std::isnan(raw) ? "%NAN" : raw < 0 ? "%-INF" : "%INF";
    auto width = static_cast<size_t>(f.whole + f.decimals + (f.point ? 1 : 0));
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string formatNumber(const NumberField& f, const PictureValue& value) {
    FieldNumber n = numberOf(value);
    if (!n.finite) return formatNonFinite(f, n.raw);
    roundToPlaces(n.digits, f.decimals);
    // Decided after rounding, so -0.004 in "#.##" shows "0.00" without a minus.
    bool negative = n.digits.negative && !n.digits.isZero();
    std::string whole = n.digits.wholeDigits();
    // The minus sign takes one of the whole places: -0.5 gives "-0.5" in "##.#" but "-.5" in
    // "#.#".
    int room = f.whole - (negative ? 1 : 0);
    if (whole.empty() && room >= 1) whole = "0";
    std::string body = (negative ? "-" : "") + whole;
    std::string text;
    auto width = static_cast<size_t>(f.whole);
    // An overflowing number loses no digits: 123 in "##" becomes "%123".
    if (body.size() > width)
        text = "%" + body;
    else
        text = std::string(width - body.size(), ' ') + body;
    if (f.point) text += "." + n.digits.fractionDigits(f.decimals);
    return text;
}

std::string formatText(size_t width, const PictureValue& value) {
    std::string text = textOf(value);
    text.resize(width, ' ');
    return text;
}

bool startsNumberField(std::string_view p, size_t i) {
    return p[i] == '#' || (p[i] == '.' && i + 1 < p.size() && p[i + 1] == '#');
}

// Reads the number field starting at `i`; leaves `i` just after it.
NumberField readNumberField(std::string_view p, size_t& i) {
    // "##." is a field with a point and no decimals; a second point ends the field.
    NumberField f;
    while (i < p.size() && p[i] == '#') ++f.whole, ++i;
    if (i < p.size() && p[i] == '.') {
        f.point = true;
        ++i;
        while (i < p.size() && p[i] == '#') ++f.decimals, ++i;
    }
    return f;
}

}  // namespace

std::string formatPicture(std::string_view p, std::span<const PictureValue> values) {
    std::string out;
    size_t next = 0;
    for (;;) {
        bool usedAny = false;
        size_t i = 0;
        while (i < p.size()) {
            char c = p[i];
            // Without a partner `close` is npos and the backslash falls through to plain copying.
            size_t close = c == '\\' ? p.find('\\', i + 1) : std::string_view::npos;
            bool field = startsNumberField(p, i) || c == '!' || close != std::string_view::npos;
            // Checked before the field is read, since `values[next]` would lie past the end.
            if (field && next == values.size()) return out;
            if (startsNumberField(p, i)) {
                NumberField f = readNumberField(p, i);
                out += formatNumber(f, values[next++]);
            } else if (c == '!') {
                std::string text = textOf(values[next++]);
                out += text.empty() ? ' ' : text[0];
                ++i;
            } else if (close != std::string_view::npos) {
                out += formatText(close - i + 1, values[next++]);
                i = close + 1;
            } else if (c == '_' && i + 1 < p.size()) {
                out += p[i + 1];
                i += 2;
            } else {
                out += c;
                ++i;
            }
            usedAny = usedAny || field;
        }
        // A picture without fields uses no value and would loop forever, hence `usedAny`. "##,"
        // with 1, 2 and 3 takes three passes and gives " 1, 2, 3,".
        if (!usedAny || next == values.size()) return out;
    }
}

std::string formatPicture(std::string_view picture, std::initializer_list<PictureValue> values) {
    return formatPicture(picture, std::span<const PictureValue>(values.begin(), values.size()));
}

}  // namespace kv
