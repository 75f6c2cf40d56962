// The control record of kvdmisc (256 bytes, record 1 only). The suite writes one byte of
// it, the held-posting flag at offset 89; the two doubles at 72 and 80 and the byte at 88
// are read and carried. Every other byte passes through unchanged.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class ControlRecord : public RecordView {
public:
    static constexpr std::string_view BaseName = "kvdmisc";
    static constexpr bool PerStore = true;
    static constexpr int RecordNumber = 1;
    static const FieldTable& layout() { return controlLayout(); }

    ControlRecord() : RecordView(layout()) {}
    explicit ControlRecord(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    double controlAmount1() const { return record_.doubleValue(1); }
    double controlAmount2() const { return record_.doubleValue(2); }
    char controlFlag() const { return record_.text(3)[0]; }
    // "P" while a posting for today is held.
    char heldPostingFlag() const { return record_.text(4)[0]; }
    void setHeldPostingFlag(char c) { record_.setText(4, std::string_view(&c, 1)); }

    static constexpr char HeldPosting = 'P';
};

}  // namespace kv
