// `POSSUB`, the financial totals routine: named running totals in KVDPOS that the posting
// adds its money totals to. Names are kept as stored (cut or padded to 20 characters) and
// looked up in a table loaded from the file on the first call; a record whose name holds
// "file not" is never matched. Every change is staged in the caller's transaction, and
// the table sees what the transaction has staged.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/financial_total.h"
#include "store/store_transaction.h"
#include "store/view_file.h"

namespace kv {

class FinancialTotals {
public:
    // `file` and `tx` must outlive this object; `file` stays open until the commit.
    FinancialTotals(ViewFile<FinancialTotal>& file, StoreTransaction& tx) : file_(file), tx_(tx) {}

    // The routine with its parameters as the engine passes them. Mode "A" adds quantity
    // and amount to the named total, "R" drops the name table (the next call loads it
    // again), any other mode replaces the total. 0.00001 is added to every amount (the
    // stored totals of existing stores were built that way). When the name was found, the
    // caller's quantity and amount become 0, the mode empty and the name one space.
    void POSSUB(std::string& name, float& quantity, double& amount, std::string& mode);

    static constexpr std::size_t NameWidth = 20;
    static constexpr std::size_t TableSize = 1000;

private:
    void load();
    FinancialTotal record(int n) const;

    ViewFile<FinancialTotal>& file_;
    StoreTransaction& tx_;
    // (name, record number); nothing until the first call after a release.
    std::optional<std::vector<std::pair<std::string, int>>> table_;
};

}  // namespace kv
