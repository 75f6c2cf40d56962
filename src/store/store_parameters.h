// The store parameter record of KVDEMP (308 bytes): record 3, of which the suite uses one
// byte, the sales volume basis at offset 126. Every other byte passes through unchanged.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class StoreParameters : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDEMP";
    static constexpr bool PerStore = true;
    static constexpr int RecordNumber = 3;
    static const FieldTable& layout() { return storeParameterLayout(); }

    StoreParameters() : RecordView(layout()) {}
    explicit StoreParameters(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    // The byte at offset 126 as stored.
    char volumeBasis() const { return record_.text(1)[0]; }
    void setVolumeBasis(char c) { record_.setText(1, std::string_view(&c, 1)); }
    // "T" counts sales volume in transactions; any other value means dollars ("D").
    bool countsTransactions() const { return volumeBasis() == 'T'; }
};

}  // namespace kv
