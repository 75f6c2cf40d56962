// A value inside a running report: a number or a text. Data numbers of type "A" and
// string constants are texts; everything else, and every result of an operation, is a
// number. Where an operation needs a number, a text counts as its numeric value (as VAL
// reads it); texts compare as texts with their trailing blanks dropped.
#pragma once

#include <string>
#include <string_view>

#include "common/basic_val.h"
#include "common/blank_trim.h"

namespace kv {

class ReportValue {
public:
    ReportValue() = default;
    ReportValue(double number) : number_(number) {}
    static ReportValue text(std::string t) {
        ReportValue v;
        v.isText_ = true;
        v.text_ = std::move(t);
        return v;
    }

    bool isText() const { return isText_; }
    double number() const { return isText_ ? basicVal(text_) : number_; }
    // The text as stored; a number has no text of its own (the caller formats it).
    const std::string& textValue() const { return text_; }
    // The text without the blanks that pad a stored field.
    std::string_view trimmedText() const { return trimTrailingBlanks(text_); }

private:
    bool isText_ = false;
    double number_ = 0;
    std::string text_;
};

}  // namespace kv
