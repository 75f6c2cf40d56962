/*
 * Finds a named total through an in-memory name table, then stages the new values in the caller's
 * transaction; nothing here commits. The table holds only names and record numbers, so amounts are
 * read afresh. A name not in the table is appended as a new record.
 */
#include "sales/posting/financial_totals.h"

#include "store/codec.h"

namespace kv {
namespace {

constexpr double AmountNudge = 0.00001;

}  // namespace

FinancialTotal FinancialTotals::record(int n) const {
    // The staged copy comes first, so a second posting to one total in the same run adds to the
    // first.
    if (std::optional<std::string> staged = tx_.staged(file_.file(), n)) return FinancialTotal(*staged);
    return file_.read(n);
}

void FinancialTotals::load() {
    table_.emplace();
    int count = tx_.count(file_.file());
    for (int n = 1; n <= count && table_->size() < TableSize; ++n) {
        FinancialTotal total = record(n);
        // An entry that never matches keeps its place in the table.
        table_->emplace_back(total.matchable() ? total.name() : std::string(), total.matchable() ? n : 0);
    }
}

void FinancialTotals::POSSUB(std::string& name, float& quantity, double& amount, std::string& mode) {
    name = encodeText(name, NameWidth);
    // For a new name, "A" calls of 12.50 and then 5 store 12.50001 and then 17.50002.
    amount += AmountNudge;
    if (!table_) load();
    if (mode == "R") {
        table_.reset();
        return;
    }
    for (const auto& [entry, n] : *table_) {
        if (n == 0 || entry != name) continue;
        FinancialTotal total = record(n);
        if (mode == "A") {
            quantity += total.secondTotal();
            amount += total.amount();
        }
        total.setSecondTotal(quantity);
        total.setAmount(amount);
        tx_.write(file_.file(), n, total.bytes());
        quantity = 0;
        amount = 0;
        mode.clear();
        name = " ";
        return;
    }
    // Without a match the mode makes no difference and stays as passed.
    FinancialTotal total;
    total.setName(name);
    total.setSecondTotal(quantity);
    total.setAmount(amount);
    int n = tx_.append(file_.file(), total.bytes());
    if (table_->size() < TableSize) table_->emplace_back(name, n);
}

}  // namespace kv
