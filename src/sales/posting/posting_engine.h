// `KV0620`, the sales posting engine, started by the job program with everything it needs
// in the shared state: the affected segments, today and the posting date. It either holds
// a posting for today (orientation "A"), or asks whether to post, go back to the date
// selection or reset the pending figures. A posting run, a reset and a hold are each one
// all-or-nothing save: when anything stops them part-way, nothing of them lands, and the
// screen says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program.h"
#include "platform/run_error.h"
#include "sales/posting/posting_save.h"
#include "store/store_transaction.h"

namespace kv {

class PostingEngine : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0620", "6.0:001"}; }
    void run(Context& ctx) override;

private:
    enum class Outcome { Held, Posted, Reset };

    void startUp();
    void status(const std::string& message);
    double dayVolume();
    void readDayVolumes();
    // The prompt: returns what the operator chose to do (Go back never returns).
    Outcome prompt();
    void holdPosting();
    void postSales();
    void resetPending();
    // The end of each of the engine's saves (post, reset, hold): the restore of staged
    // pending figures when asked for, every item marked in `changed` (items read first
    // when the restore needs them), then the commit.
    void commitItems(StoreTransaction& tx, std::vector<SalesItem>& items, std::vector<bool>& changed);
    // Stages the restore of staged pending figures when the date selection asked for it.
    void restoreIfAsked(std::vector<SalesItem>& items, std::vector<bool>& changed, StoreTransaction& tx);
    [[noreturn]] void finish(Outcome outcome);
    // A save stopped part-way (by `failure`, or by F1 in the printer dialog when null):
    // logged, the message, and back to the main menu. Never returns.
    [[noreturn]] void nothingPosted(const RunError* failure);

    Context* ctx_ = nullptr;
    std::optional<PostingFiles> files_;
    // Record 1 of kvdmisc as start-up read it (a fresh one when the file has none): a hold
    // writes it back with the held-posting byte set.
    ControlRecord control_;
    bool holdsToday_ = false;  // orientation "A"
    double dayVolume_ = 0;
    DaySerial today_ = 0;
    DaySerial postingDate_ = 0;
};

}  // namespace kv
