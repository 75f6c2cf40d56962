/*
 * A text picture goes whole to formatPicture(); any other is split into the text before its first
 * number field, the field, and the text after it. The field's digits come from formatPicture()
 * too, through a plain picture of "#" and ".", and separators are added afterwards.
 */
#include "reports/runner/report_picture.h"

#include <cmath>

#include "common/print_picture.h"

namespace kv {
namespace {

bool isTextPicture(std::string_view picture) {
    return picture.find('\\') != std::string_view::npos || picture.find('!') != std::string_view::npos;
}

std::string withSeparators(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The test counts the digits still to come: 1234567 gets a comma with 6 left and with 3
        // left. The input must be digits alone, without a sign.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string numberField(std::string_view field, double number, bool separators) {
    std::size_t point = field.find('.');
    std::string_view whole = field.substr(0, point);
    std::size_t left = 0, right = 0;
    for (char c : whole) left += c == '#';
    if (point != std::string_view::npos)
        for (char c : field.substr(point + 1)) right += c == '#';
    bool commas = separators && whole.find(',') != std::string_view::npos;
    // Commas are not digit positions here: "#,###.##" becomes "####.##".
    std::string plain = std::string(left, '#') + (point != std::string_view::npos ? "." + std::string(right, '#') : "");
    std::string formatted = formatPicture(plain, {number});
    // An infinity is written as the suite writes it ("%INF"): it has no digits to group.
    if (!commas || !std::isfinite(number)) return formatted;

    // The plain digits again, with separators between the groups of the whole part.
    std::string_view s = formatted;
    // This "%" judged the width without separators. It is dropped because the width is judged
    // again below with them.
    if (!s.empty() && s.front() == '%') s.remove_prefix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    std::string sign;
    if (!s.empty() && s.front() == '-') {
        sign = "-";
        s.remove_prefix(1);
    }
    std::size_t dot = s.find('.');
    std::string digits(s.substr(0, dot));
    std::string fraction(dot == std::string_view::npos ? "" : s.substr(dot));
    std::string wholeText = sign + withSeparators(digits);
    // In "#,###", five wide, 1234 fits as "1,234", but 12345 gives "12,345", six wide, and comes
    // out as "%12,345".
    if (wholeText.size() > whole.size()) return "%" + wholeText + fraction;
    return std::string(whole.size() - wholeText.size(), ' ') + wholeText + fraction;
}

}  // namespace

std::string formatReportPicture(std::string_view picture, const ReportValue& value, bool separators) {
    if (isTextPicture(picture)) {
        if (value.isText()) return formatPicture(picture, {value.textValue()});
        return formatPicture(picture, {value.number()});
    }
    std::size_t start = picture.find_first_of("#.,");
    // A picture without a number field prints as it stands, and the value does not show.
    if (start == std::string_view::npos) return std::string(picture);
    std::size_t end = picture.find_first_not_of("#.,", start);
    if (end == std::string_view::npos) end = picture.size();
    return std::string(picture.substr(0, start)) +
           numberField(picture.substr(start, end - start), value.number(), separators) +
           std::string(picture.substr(end));
}

std::string markDivisionByZero(std::string formatted) {
    // "$  0.00" becomes "$ *0.00"; "$0.00" has no blank to use and grows to "$*0.00".
    std::size_t first = formatted.find_first_of("-0123456789.");
    if (first == std::string::npos) return "*" + formatted;
    if (first > 0 && formatted[first - 1] == ' ') {
        formatted[first - 1] = '*';
        return formatted;
    }
    return formatted.insert(first, "*");
}

}  // namespace kv
