/*
 * Carries out the posting job described by the shared state. startUp loads the day's volume, the
 * posting files and the two dates; run then either holds the posting or lets the operator choose
 * in prompt. Posting, reset and hold each build one StoreTransaction and end in commitItems, the
 * single place where it is committed. Success continues to finish and a failed save to
 * nothingPosted, and both close the files and start another program, so neither returns.
 */
#include "sales/posting/posting_engine.h"

#include "common/basic_val.h"
#include "common/beep.h"
#include "common/error_log.h"
#include "common/rounding.h"
#include "common/screen_text.h"
#include "common/suite_log.h"
#include "platform/run_error.h"
#include "recipes/reports/retrying_printer.h"
#include "sales/posting/adjustment_report.h"
#include "sales/posting/posting_window.h"
#include "store/all_records.h"
#include "store/day_volume.h"
#include "store/hourly_sales.h"
#include "store/staged_item.h"
#include "store/store_access.h"
#include "store/store_parameters.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr int StatusRow = 23;

// Record numbers start at 1 and vector positions at 0, so items[4] is written as record 5. A
// changed list shorter than the records counts as unmarked for the rest, and two empty lists write
// nothing.
template <class View>
void stageChanged(StoreTransaction& tx, ViewFile<View>& file, const std::vector<View>& records,
                  const std::vector<bool>& changed) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (i < changed.size() && changed[i]) tx.write(file.file(), static_cast<int>(i + 1), records[i].bytes());
    }
}

// Why a save stopped: its failure, or (none) F1 in the printer dialog.
std::string reasonFor(const RunError* error) {
    if (!error) return "the printer was not ready.";
    switch (error->code()) {
        case failure::Overflow: return "a total is too large to keep.";
        case failure::DiskFull: return "the disk is full.";
        default: return "error " + std::to_string(error->code()) + ".";
    }
}

}  // namespace

void PostingEngine::run(Context& ctx) {
    ctx_ = &ctx;
    // Along the chain the date selection's lock is already held; started any other way,
    // the engine takes it itself.
    holdStoreForChanges(ctx);
    startUp();
    // Both conditions are needed: a store with orientation "A" that posts for an earlier day still
    // gets the prompt. finish does not return, so a held posting cannot fall through to it.
    if (today_ == postingDate_ && holdsToday_) {
        holdPosting();
        finish(Outcome::Held);
    }
    finish(prompt());
}

void PostingEngine::startUp() {
    Console& con = ctx_->console;
    ctx_->normalColours();
    con.cls();
    writeCentredBar(*ctx_, 1, "Sales Item posting - Store " + ctx_->state.StoreSuffix);
    // The empty test guards the index, because the date selection stores an empty code for the
    // other orientations.
    holdsToday_ = !ctx_->state.PostingPeriodCode.empty() && ctx_->state.PostingPeriodCode[0] == 'A';
    status("Loading Parameters...");
    dayVolume_ = dayVolume();
    status("Reading Volumes...");
    readDayVolumes();
    status("Opening system files...");
    // These files stay open in files_ until the program leaves, and the three save paths all work
    // on them.
    files_.emplace(openPostingFiles(ctx_->files, [this](std::string_view base) {
        return ctx_->storeFile(std::string(base));
    }));
    // Without this record control_ keeps its default contents, and a hold would then write that
    // fresh record.
    if (files_->control.contains(ControlRecord::RecordNumber)) {
        control_ = files_->control.read(ControlRecord::RecordNumber);
    }
    // The day serials the date selection handed over; one that no serial can be (a damaged
    // block) is an overflow, before anything is posted.
    today_ = integerPartToInt(basicVal(ctx_->state.JobParams[6]));
    postingDate_ = integerPartToInt(basicVal(ctx_->state.JobParams[7]));
    status("  ");
}

void PostingEngine::status(const std::string& message) {
    Console& con = ctx_->console;
    const SharedState& s = ctx_->state;
    // The whole line is blanked first so that a shorter message leaves nothing of a longer one
    // behind; a message of spaces therefore clears the line. The refresh at the end makes the text
    // visible before the work it announces begins.
    con.putText(StatusRow, 1, std::string(79, ' '), attributeOf(int(s.NormalFg), int(s.NormalBg)));
    con.putText(StatusRow, 1, message, attributeOf(int(s.NormalFg) + 24, int(s.NormalBg)));
    ctx_->normalColours();
    con.refresh();
}

// The day's volume: transactions or dollars over every hour of the day.
double PostingEngine::dayVolume() {
    // Dollars are the default, used when the store has no parameters record. Hours of 120.5 and
    // 79.5 dollars give a volume of 200. The posting run divides by this figure for the weekday
    // shares and skips them when it is 0.
    bool transactions = false;
    {
        auto parameters = openStoreFile<StoreParameters>(*ctx_);
        if (parameters.contains(StoreParameters::RecordNumber)) {
            transactions = parameters.read(StoreParameters::RecordNumber).countsTransactions();
        }
    }
    auto hours = openStoreFile<HourlySales>(*ctx_);
    double volume = 0;
    for (int n = 1; n <= hours.count(); ++n) {
        HourlySales hour = hours.read(n);
        volume += transactions ? hour.transactions() : hour.salesDollars();
    }
    return volume;
}

// The week's day volumes are read as the engine always has; nothing depends on them.
void PostingEngine::readDayVolumes() {
    auto volumes = openStoreFile<DayVolume>(*ctx_);
    // Both limits apply, so a file with fewer records than a full set is read only as far as it
    // goes.
    for (int n = 1; n <= DayVolume::Records && n <= volumes.count(); ++n) volumes.read(n);
}

PostingEngine::Outcome PostingEngine::prompt() {
    const InteriorRect rect{11, 20, 17, 63};
    openPostingWindow(*ctx_, rect,
               {{2, "        [P]ost Sales items."},
                {3, "        [G]o back to posting screen."},
                {5, " Press [F1] to abort this posting session"}});
    SharedState& s = ctx_->state;
    // Set before the wait because going back starts the job program straight from this loop, and
    // that program finds its request in these fields.
    s.JobName = "Salepst";
    s.ReturnRoute = "VIA02KV0620";
    s.RequestCode = 1;
    for (;;) {
        Key key = ctx_->console.waitKey();
        if (key == "P" || key == "p") {
            closePostingWindow(*ctx_);
            // A failure inside postSales does not come back here, so Posted means that the commit
            // has been done.
            postSales();
            return Outcome::Posted;
        }
        if (key == "G" || key == "g") {
            closePostingWindow(*ctx_);
            // The files are closed before the other program starts, while the store lock is passed
            // on, so the store stays held between the two.
            files_.reset();
            keepStoreLockAcrossHandOver(*ctx_);
            ctx_->startProgram("KV0501");
        }
        if (key == s.ExitKey) {
            closePostingWindow(*ctx_);
            resetPending();
            return Outcome::Reset;
        }
        shortBeep(ctx_->console);
    }
}

// Saves the held-posting flag and no new item figures. The two lists start empty and stay so
// unless a restore is asked for, in which case commitItems fills them and both changes land in one
// commit.
void PostingEngine::holdPosting() {
    try {
        StoreTransaction tx(ctx_->files, ctx_->state.DataPath);
        control_.setHeldPostingFlag(ControlRecord::HeldPosting);
        tx.write(files_->control.file(), ControlRecord::RecordNumber, control_.bytes());
        std::vector<SalesItem> items;
        std::vector<bool> changed;
        commitItems(tx, items, changed);
    } catch (const RunError& e) {
        // By the time a handler runs, the transaction has been destroyed without a commit.
        nothingPosted(&e);
    }
    openPostingWindow(*ctx_, {11, 20, 17, 68},
               {{1, "    The information that was just posted has"},
                {2, " been placed in a temporary holding area until"},
                {3, " an end of day or polling procedure has been  "},
                {4, " executed."},
                {6, "      Press any key to return to main menu."}});
    ctx_->console.waitKey();
    closePostingWindow(*ctx_);
}

void PostingEngine::postSales() {
    const SharedState& s = ctx_->state;
    try {
        StoreTransaction tx(ctx_->files, s.DataPath);
        std::optional<ViewFile<FinancialTotal>> totals;
        // Financial totals are opened only for the other orientations; with "A" the run receives a
        // null pointer in their place.
        if (!holdsToday_) totals.emplace(openStoreFile<FinancialTotal>(*ctx_));
        PostingCallbacks callbacks;
        callbacks.status = [this](const std::string& message) { status(message); };
        // The report is printed from inside the run, before the commit below, so a report that
        // cannot be finished stops the save. It is started and ended even when no item was posted.
        callbacks.report = [&](const std::vector<PostedItem>& posted) {
            RetryingPrinter printer(*ctx_);
            AdjustmentReport report(printer, adjustmentReportTitle(s.StoreSuffix, ctx_->clock.now(), postingDate_),
                                    s.PrinterCodes);
            report.start();
            for (const PostedItem& item : posted) report.item(item);
            report.end(!posted.empty());
            printer.endJob();
        };
        std::vector<SalesItem> items;
        std::vector<bool> changed;
        // Entry 0 holds the row of check marks: marks in places 3 and 5 select the current week
        // and the current period. The run fills items and changed, which commitItems then writes
        // through the same transaction.
        stagePostingRun(*files_, tx, {AffectedSegments::fromCheckMarks(s.JobParams[0]), postingDate_, dayVolume_},
                        totals ? &*totals : nullptr, callbacks, items, changed);
        commitItems(tx, items, changed);
    } catch (const RunError& e) {
        nothingPosted(&e);
    } catch (const ProgramStart&) {
        // F1 in the printer dialog: the report was not finished, so the run is not saved.
        nothingPosted(nullptr);
    }
}

void PostingEngine::resetPending() {
    status("F1 was pressed.  Resetting posting data...");
    try {
        std::vector<SalesItem> items = allRecords(files_->items);
        std::vector<bool> changed;
        // An item is marked only when its pending figures do not add up to 0, so records with
        // nothing pending are not rewritten. The reset comes before commitItems so that a
        // requested restore puts the staged figures on top of the cleared ones.
        resetPendingFigures(items, changed);
        StoreTransaction tx(ctx_->files, ctx_->state.DataPath);
        commitItems(tx, items, changed);
    } catch (const RunError& e) {
        nothingPosted(&e);
    }
}

// The restore must come first, since it can load the items and mark more of them as changed.
// Anything marked after stageChanged would miss the save.
void PostingEngine::commitItems(StoreTransaction& tx, std::vector<SalesItem>& items, std::vector<bool>& changed) {
    restoreIfAsked(items, changed, tx);
    stageChanged(tx, files_->items, items, changed);
    tx.commit();
}

void PostingEngine::restoreIfAsked(std::vector<SalesItem>& items, std::vector<bool>& changed, StoreTransaction& tx) {
    if (ctx_->state.JobParams[8].find("restore") == std::string::npos) return;
    status("Restoring Pre-posted data...");
    // Only a hold normally arrives with no items. Reading them again in the other cases would
    // throw away the figures just posted or reset.
    if (items.empty()) items = allRecords(files_->items);
    std::string path = storePath<StagedItem>(*ctx_);
    // The view is a temporary and is closed at the end of this statement, before the file's
    // removal is staged. Staged records whose item number is outside the item list are skipped.
    std::vector<StagedItem> staged = allRecords(openStoreFile<StagedItem>(*ctx_));
    restoreStagedFigures(items, staged, changed);
    // The staging file is consumed with the save: its removal lands with the restored
    // figures or not at all, so a crash never leaves it half consumed.
    tx.remove(ctx_->files.resolve(nameOnDisk(path)));
}

// Entry 0 of the parameters is left as it is and the rest are emptied, so a later job does not
// inherit these dates or a restore request. After a posting the lock is kept and kv0int runs
// first, with the main menu named as the program to follow; a hold or reset goes straight to the
// menu.
void PostingEngine::finish(Outcome outcome) {
    SharedState& s = ctx_->state;
    for (size_t k = 1; k < s.JobParams.size(); ++k) s.JobParams[k].clear();
    s.ReturnRoute.clear();
    s.PostingFlag = 0;
    files_.reset();
    if (outcome == Outcome::Posted) {
        s.NextProgram = "kv0000";
        keepStoreLockAcrossHandOver(*ctx_);
        ctx_->startProgram("kv0int");
    }
    ctx_->startProgram("KV0000");
}

// Called from within the catch blocks, which keeps the error behind the pointer alive while it is
// used here. A null pointer skips the error log but still writes the suite log.
void PostingEngine::nothingPosted(const RunError* failure) {
    const std::string reason = reasonFor(failure);
    DateTime now = ctx_->clock.now();
    // The error's own text goes into the suite log only; the window shows just the short reason,
    // such as "the disk is full."
    std::string detail = failure ? std::string(" (") + failure->what() + ")" : std::string();
    if (failure) appendErrorLog(ctx_->files, errorLogLine(ctx_->identity.name, failure->code(), failure->line(), now));
    appendSuiteLog(ctx_->files, now, ctx_->identity.name, "posting stopped: " + reason + detail + " Nothing was posted.");
    status("  ");
    openPostingWindow(*ctx_, {11, 20, 17, 68},
               {{1, "  Posting stopped: " + reason},
                {3, "  Nothing was posted: the files are as they were"},
                {4, "  and the figures can be posted again."},
                {6, "      Press any key to return to main menu."}});
    ctx_->console.waitKey();
    closePostingWindow(*ctx_);
    files_.reset();
    ctx_->startProgram("KV0000");
}

}  // namespace kv
