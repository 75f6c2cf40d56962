/*
 * Turns a print cell's attributes into its picture text, holding size and data to their ranges
 * first and then building either an alpha field or a numeric mask.
 */
#include "reports/editor/cell_picture.h"

#include <algorithm>

#include "common/basic_val.h"
#include "common/rounding.h"

namespace kv {
namespace {

int attributeNumber(const std::string& text, int low, int high) {
    double v = integerPart(basicVal(text));
    return static_cast<int>(std::clamp(v, double(low), double(high)));
}

std::string alphaPicture(int length) {
    if (length < 1) return "";
    if (length == 1) return "!";
    return "\\" + std::string(static_cast<size_t>(length - 2), '-') + "\\";
}

}  // namespace

std::string cellPicture(const PrintCell& cell) {
    if (cell.isAlpha()) return alphaPicture(attributeNumber(cell.size, 0, 99));
    int left = attributeNumber(cell.size, 0, 8);
    int right = attributeNumber(cell.data, 0, 3);
    bool commas = cell.commas.empty() || cell.commas[0] != 'N';
    std::string integer;
    // A comma is held back until another digit follows, so with commas on three digits give "###"
    // without a leading comma and four give "#,###"; a dollar cell with 4 and 2 digits becomes
    // "$#,###.##".
    bool commaPending = false;
    for (int i = 1; i <= left; ++i) {
        if (commaPending) {
            integer.insert(0, ",");
            commaPending = false;
        }
        integer.insert(0, "#");
        if (i % 3 == 0 && commas) commaPending = true;
    }
    std::string picture = (cell.typeLetter() == 'D' ? "$" : "") + integer;
    if (right > 0) picture += "." + std::string(static_cast<size_t>(right), '#');
    if (cell.typeLetter() == 'P') picture += "%";
    return picture;
}

}  // namespace kv
