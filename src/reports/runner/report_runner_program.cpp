/*
 * Lets the user pick a report from a scrolling list and run it. run() reads the directory into
 * entries_, buildLines() flattens it into lines_ with category headings between the reports, and
 * the key loop then moves bar_ or runs the report under it. A line's entry leads back to entries_,
 * with -1 on headings, so the bar must rest on a report before runChosen() uses it.
 */
#include "reports/runner/report_runner_program.h"

#include "common/blank_trim.h"
#include "common/centred_text.h"
#include "reports/runner/report_job.h"
#include "reports/runner/report_list.h"
#include "store/store_access.h"

namespace kv {
namespace {

// Title on row 1, column headings on row 2, the list on rows 3 to 22, the key bar on
// row 23 and messages on row 24.
constexpr int FirstListRow = 3;
constexpr int ListRows = 20;
constexpr int KeyBarRow = 23;
constexpr int MessageRow = 24;

// The store's read lock while the runner reads the store's files (the report library,
// a report's files and its data, which the run holds in memory), let go at the end of
// the scope: the list waiting for a key never holds back a save another terminal lands.
class StoreReading {
public:
    // taken_ is settled before the body takes the lock, so it tells whether the lock was free on
    // entry; a nested reader leaves the outer one's lock alone.
    explicit StoreReading(Context& ctx) : ctx_(ctx), taken_(!ctx.storeLock) { holdStoreForReading(ctx); }
    ~StoreReading() {
        if (taken_) ctx_.storeLock.reset();
    }
    StoreReading(const StoreReading&) = delete;
    StoreReading& operator=(const StoreReading&) = delete;

private:
    Context& ctx_;
    bool taken_;  // the lock was not held before: it goes with this scope
};

}  // namespace

void ReportRunnerProgram::run(Context& ctx) {
    ctx_ = &ctx;
    {
        StoreReading reading(ctx);
        entries_ = readReportDirectory(ctx.files, ctx.state.DataPath);
    }
    buildLines();
    draw();
    if (entries_.empty()) showMessage("No reports in the library yet: design one with the report writer");
    while (true) {
        Key key = ctx.console.waitKey();
        std::uint8_t c = key.ch();
        if (key == ctx.state.ExitKey) exitToMenu(ctx);
        showMessage("");
        // Enter on an empty list falls through to the low tone. Home and End step by the whole
        // list's length, which moveBar cuts off at the ends.
        if (key == keys::Enter && !entries_.empty()) runChosen();
        else if (key == keys::Up || c == '8') moveBar(-1);
        else if (key == keys::Down || c == '2') moveBar(1);
        else if (key == keys::PgUp || c == '9') moveBar(-ListRows);
        else if (key == keys::PgDn || c == '3') moveBar(ListRows);
        else if (key == keys::Home) moveBar(-static_cast<int>(lines_.size()));
        else if (key == keys::End) moveBar(static_cast<int>(lines_.size()));
        else ctx.console.tone(200, 1);
    }
}

// A heading for each category as the directory lists them, then its reports.
void ReportRunnerProgram::buildLines() {
    lines_.clear();
    std::string category;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ReportEntry& e = entries_[i];
        // The test for the first entry gives even an empty category its heading, since that would
        // equal the starting value of category.
        if (i == 0 || e.category != category) {
            category = e.category;
            lines_.push_back({" " + categoryHeading(e.category), -1});
        }
        lines_.push_back({"    " + paddedTo(e.title, 30) + "   " + e.name, static_cast<int>(i)});
    }
    bar_ = lines_.size() > 1 ? 1 : 0;
}

void ReportRunnerProgram::draw() {
    Console& con = ctx_->console;
    const SharedState& s = ctx_->state;
    std::uint8_t highlight = attributeOf(int(s.HighlightFg), int(s.HighlightBg));
    ctx_->normalColours();
    con.cls();
    con.showCursor(false);
    con.putText(1, 1, paddedTo(centredText("Run a report - " + s.StoreName), 80), highlight);
    con.putText(2, 1, paddedTo("    Report title                      Name", 80), highlight);
    con.putText(KeyBarRow, 1, paddedTo("  [\x18\x19] Move     [Enter] Run the report     [F1] Back to the menu", 80),
                highlight);
    drawList();
}

void ReportRunnerProgram::drawList() {
    const SharedState& s = ctx_->state;
    std::uint8_t normal = attributeOf(int(s.NormalFg), int(s.NormalBg));
    std::uint8_t bright = attributeOf(int(s.NormalFg) + 8, int(s.NormalBg));
    std::uint8_t lit = attributeOf(int(s.HighlightFg), int(s.HighlightBg));
    if (bar_ < top_) top_ = bar_;
    if (bar_ >= top_ + ListRows) top_ = bar_ - ListRows + 1;
    // Brings a heading just above the window into view if the bar still fits: Home from far down
    // leaves bar_ and top_ on 1, and this makes top_ 0.
    if (top_ > 0 && lines_[static_cast<size_t>(top_) - 1].entry < 0 && bar_ - (top_ - 1) < ListRows) --top_;
    for (int row = 0; row < ListRows; ++row) {
        std::size_t i = static_cast<size_t>(top_ + row);
        std::string text = i < lines_.size() ? lines_[i].text : "";
        std::uint8_t attr = i < lines_.size() && lines_[i].entry < 0 ? bright : normal;
        // On an empty list bar_ is 0 too, and without the second test a blank row would be lit.
        if (i == static_cast<size_t>(bar_) && !entries_.empty()) attr = lit;
        ctx_->console.putText(FirstListRow + row, 1, paddedTo(text, 80), attr);
    }
}

// Moves over the headings: the bar stays on reports.
void ReportRunnerProgram::moveBar(int step) {
    if (entries_.empty()) return;
    int n = static_cast<int>(lines_.size());
    int target = std::clamp(bar_ + step, 0, n - 1);
    int direction = step < 0 ? -1 : 1;
    while (target >= 0 && target < n && lines_[static_cast<size_t>(target)].entry < 0) target += direction;
    if (target < 0 || target >= n) {
        target = std::clamp(bar_ + step, 0, n - 1);
        while (lines_[static_cast<size_t>(target)].entry < 0) target -= direction;
    }
    bar_ = target;
    drawList();
}

// Row 24, going on over row 25 when it is longer than one row.
void ReportRunnerProgram::showMessage(const std::string& text, bool blinking) {
    const SharedState& s = ctx_->state;
    std::uint8_t attr = attributeOf(int(s.NormalFg) + 8 + (blinking ? 16 : 0), int(s.NormalBg));
    constexpr std::size_t Width = 76;
    std::string first = text, rest;
    if (text.size() > Width) {
        // Breaks at the last blank up to position 76: 100 characters with that blank at 70 give
        // rows of 70 and 29, the blank itself dropped. Without a usable blank the text is cut at
        // 76.
        std::size_t cut = text.rfind(' ', Width);
        if (cut == std::string::npos || cut == 0) cut = Width;
        first = text.substr(0, cut);
        rest = text.substr(cut + (text[cut] == ' ' ? 1 : 0));
        if (rest.size() > Width) rest = rest.substr(0, Width - 3) + "...";
    }
    ctx_->console.putText(MessageRow, 1, paddedTo(first.empty() ? first : "  " + first, 80), attr);
    ctx_->console.putText(MessageRow + 1, 1, paddedTo(rest.empty() ? rest : "  " + rest, 80), attr);
}

bool ReportRunnerProgram::showProgress(const std::string& name, int done, int total) {
    showMessage("Running " + name + ": record " + std::to_string(done) + " of " + std::to_string(total) +
                    "   [F1] stops",
                true);
    ctx_->console.refresh();
    // Other keys pressed during the run are dropped here, so they do not move the bar afterwards.
    // The false goes back through options.progress and stops the run.
    while (auto key = ctx_->console.pollKey())
        if (*key == ctx_->state.ExitKey) return false;
    return true;
}

void ReportRunnerProgram::runChosen() {
    const ReportEntry& entry = entries_[static_cast<size_t>(lines_[static_cast<size_t>(bar_)].entry)];
    const std::string& name = entry.name;
    ReportRunOptions options;
    options.progress = [&](int done, int total) { return showProgress(name, done, total); };
    std::string message;
    std::optional<PreparedReport> prepared;
    {
        // The scope ends before deliverReport, so a lock taken here is not held while the output
        // is printed or written.
        StoreReading reading(*ctx_);
        prepared = prepareReport(*ctx_, name, options, message);
    }
    if (prepared && prepared->output.stopped) message = name + " stopped: nothing was printed or written";
    else if (prepared) deliverReport(*ctx_, *prepared, {ctx_->state.DataPath, reportFolder_}, message);
    // The redraw clears the message rows too, so the message has to come after it. A stopped run
    // gets no tone.
    draw();
    if (!prepared || !prepared->output.stopped) ctx_->console.tone(prepared ? 800 : 200, 1);
    showMessage(message);
}

}  // namespace kv
