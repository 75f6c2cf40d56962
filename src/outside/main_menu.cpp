/*
 * Lays out the menu entries once at construction, then loops: wait for a key, move the bar or act
 * on an entry, redraw the help line. `run` fills the state block before drawing, because the
 * colours and the exit key come from there. The index `current_` ties the parts together, as the
 * bar, the help line and Enter work on that entry. The loop has no exit of its own; control leaves
 * through `startProgram` or the exception `endSuite` throws.
 */
#include "outside/main_menu.h"

#include <algorithm>
#include <cstdio>

#include "common/centred_text.h"
#include "common/data_folder_check.h"
#include "common/dates.h"
#include "common/suite_block.h"
#include "common/window_stack.h"

namespace kv {
namespace {

// Screen layout: title row 1, store and date row 2, the menu window's interior on rows
// 4 to 19 in two columns, the chosen entry's help on row 22, the key bar on row 23 and
// messages on row 24.
constexpr int FirstRow = 4;
constexpr int LastRow = 19;
// Bars of 33 cells cover columns 6 to 38 and 43 to 75, which keeps column 40 free for the divider
// and both bars inside the window's columns 4 to 77.
constexpr int ColumnStart[2] = {6, 43};
constexpr int BarWidth = 33;
constexpr int DividerColumn = 40;
constexpr int HelpRow = 22;
constexpr int KeyBarRow = 23;
constexpr int MessageRow = 24;

// A group not named here goes to the right, so a new or renamed group changes column unless it is
// added.
bool inLeftColumn(std::string_view group) {
    return group == "Recipes" || group == "Sub-recipes" || group == "Batch recipes";
}

// Cuts as well as fills: text longer than `width` loses its end. A row written through it
// therefore covers what a longer earlier text left behind and stays within its field.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string dateLine(const DateTime& t) {
    static const char* days[] = {"Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu"};  // weekday index order
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A date such as "Tue 22 Dec 2026  10:30" takes 22 characters.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%s %2d %s %04d  %02d:%02d", days[weekdayIndex(daySerial(t))], t.day,
                  months[(t.month - 1) % 12], t.year, t.hour, t.minute);
    return buf;
}

char upper(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : char(c); }

// Word-wraps `text` into lines of at most `width` characters.
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        std::string word = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        // An overlong word first ends the line in hand, then is cut into full pieces, and its rest
        // starts the next line: at width 4, "ab cdefg" gives "ab", "cdef" and "g".
        while (word.size() > width) {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        // The 1 counts the joining space, so a line may fill the width exactly.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// The layout needs the settings but no context, so `entries()` can be read before `run`.
MainMenu::MainMenu(Settings settings) : settings_(std::move(settings)) { layOut(); }

void MainMenu::layOut() {
    // A blank row between the groups of a column, unless the column then runs past the
    // window: its groups then follow one another directly.
    bool gaps[2] = {true, true};
    // A column has only its blank rows to give up, so a second round is the last: it places
    // everything afresh, without gaps in the columns that ran over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        entries_.clear();
        placeEntries(gaps);
        bool fits = true;
        for (const Entry& e : entries_)
            if (e.row > LastRow) {
                gaps[e.column] = false;
                fits = false;
            }
        if (fits) break;
    }
    // The bar moves down the left column, then down the right one.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.column < b.column; });
}

// Rows come from one counter per column. If the first group has three entries, its heading takes
// row 4 and they take 5 to 7; with gaps on, row 8 stays blank, the next heading takes 9 and its
// first entry 10. `draw` relies on this when it writes a heading one row above a group's first
// entry.
void MainMenu::placeEntries(const bool gaps[2]) {
    int nextRow[2] = {FirstRow, FirstRow};
    std::string lastGroup[2];
    auto place = [&](Entry e) {
        int c = e.column;
        // Only the group placed last in the column is compared, so entries of one group must
        // follow each other or the heading appears twice.
        if (e.group != lastGroup[c]) {
            if (!lastGroup[c].empty() && gaps[c]) ++nextRow[c];  // a blank row between groups
            ++nextRow[c];                                       // the heading
            lastGroup[c] = e.group;
        }
        e.row = nextRow[c]++;
        entries_.push_back(std::move(e));
    };
    // Each entry keeps a pointer into this table, which therefore has to outlive the menu.
    for (const auto& f : menuFunctions()) {
        place({f.key, std::string(f.group), std::string(f.title), std::string(f.help), &f, Entry::Action::Start,
               inLeftColumn(f.group) ? 0 : 1, 0});
    }
    if (settings_.stores.size() > 1)
        place({'S', "Suite", "Change store", "Work on another of the stores", nullptr, Entry::Action::ChangeStore, 1, 0});
    place({'V', "Suite", "Version", "Show the version of this menu", nullptr, Entry::Action::Version, 1, 0});
    place({'X', "Suite", "Exit", "Leave the back office", nullptr, Entry::Action::Exit, 1, 0});
}

void MainMenu::run(Context& ctx) {
    ctx_ = &ctx;
    if (ctx.state.slot(slots::DirectStart)) endSuite();  // a function started directly is done
    // Puts the bar back on the entry used last. The slot holds the key letter and not an index, so
    // it still fits when the list is laid out differently, for example without "Change store".
    if (auto last = ctx.state.slot(slots::MenuChoice)) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (last->size() == 1 && entries_[i].key == (*last)[0]) current_ = i;
    }
    const StoreEntry* store = storeOfBlock(ctx.state, settings_);
    if (!store && settings_.stores.size() == 1) store = &settings_.stores.front();
    // Even with no store known the block is filled, from an empty entry, since the store window
    // needs its colours and exit key. `chooseStore(false)` then fills it again with a store or
    // ends the suite.
    fillBlock(store ? *store : StoreEntry{});
    draw();
    if (!store) {
        chooseStore(false);
        draw();
    }
    // The settings window waits for a key of its own, so it comes first; the data folder message
    // then stays until the next key reaches the loop.
    showSettingsMessages();
    showDataFolderProblem();
    while (true) {
        Key key = ctx.console.waitKey();
        // Cleared before the key is handled, so that a message from the handling stays visible
        // during the next wait.
        showMessage("");
        if (!handleKey(key)) ctx.console.tone(200, 1);
        drawHelpLine();
    }
}

void MainMenu::fillBlock(const StoreEntry& store) { fillSuiteBlock(ctx_->state, settings_, store); }

bool MainMenu::handleKey(const Key& key) {
    if (key == ctx_->state.ExitKey) endSuite();
    if (key == keys::Enter) {
        act(entries_[current_]);
        return true;
    }
    // The digits 2, 3, 4, 6, 8 and 9 count as movement before the entry keys are compared, so an
    // entry cannot use one of them as its key.
    std::uint8_t c = key.ch();
    if (key == keys::Up || c == '8') moveBar(-1);
    else if (key == keys::Down || c == '2') moveBar(1);
    else if (key == keys::Left || key == keys::Right || c == '4' || c == '6') moveColumn();
    else if (key == keys::Home || key == keys::PgUp || c == '9') moveBar(-int(current_));
    else if (key == keys::End || key == keys::PgDn || c == '3') moveBar(int(entries_.size() - 1 - current_));
    else {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (c != 0 && entries_[i].key == upper(c)) {
                // The bar moves first, so it stands on the chosen entry if the start fails and the
                // menu stays.
                moveBar(int(i) - int(current_));
                act(entries_[i]);
                return true;
            }
        }
        return false;
    }
    return true;
}

void MainMenu::moveBar(int step) {
    drawEntry(current_, false);
    int n = int(entries_.size());
    // Wraps round at both ends. `n` is added because a C++ remainder keeps the sign: with 20
    // entries, a step of -1 from entry 0 gives -1, then 19.
    current_ = std::size_t(((int(current_) + step) % n + n) % n);
    drawEntry(current_, true);
}

// To the entry of the other column nearest to the bar's row.
void MainMenu::moveColumn() {
    const Entry& here = entries_[current_];
    std::size_t best = current_;
    // Larger than the distance between two menu rows, so the first candidate is taken. At equal
    // distances the earlier entry, which is the higher one, wins.
    int bestDistance = 1000;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        int d = std::abs(entries_[i].row - here.row);
        if (entries_[i].column != here.column && d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    moveBar(int(best) - int(current_));
}

void MainMenu::act(const Entry& entry) {
    switch (entry.action) {
        case Entry::Action::Start: startFunction(*entry.function); break;
        case Entry::Action::ChangeStore:
            chooseStore(true);
            draw();
            break;
        case Entry::Action::Version:
            if (!installed("KV0VP", entry.title)) break;
            ctx_->state.ProgramVersion = identity().version;
            // Control must not come back from this call: no `break` follows, and the next case
            // ends the suite.
            ctx_->startProgram("KV0VP");
        case Entry::Action::Exit: endSuite();
    }
}

bool MainMenu::installed(const std::string& name, const std::string& title) {
    if (ctx_->files.exists(ctx_->state.ProgramPath + name)) return true;
    ctx_->console.tone(200, 2);
    std::string folder = ctx_->state.ProgramPath.empty() ? std::string("the current folder") : ctx_->state.ProgramPath;
    std::string text = title + ": " + name + " is not installed in " + folder;
    // With its indent of two, the message row has room for 78 characters. The title is given up
    // first, then the front of the folder.
    if (text.size() > 78) text = name + " is not installed in " + folder;
    // The subtraction stays positive: this point is reached only if the folder is longer than 57
    // less the name's length, and 51 less that length are kept. For `KV0603` that is the last 45
    // characters, giving a text of 75.
    if (text.size() > 78) text = name + " is not installed in ..." + folder.substr(folder.size() - (78 - 27 - name.size()));
    showMessage(text);
    return false;
}

void MainMenu::startFunction(const MenuFunction& f) {
    const std::string name(f.program);
    // Tested before the block is touched, so a failed start leaves the request and the remembered
    // choice as they were.
    if (!installed(name, std::string(f.title))) return;
    ctx_->state.RequestCode = float(f.request);
    ctx_->state.setSlot(slots::MenuChoice, std::string(1, f.key));
    ctx_->startProgram(name);
}

void MainMenu::endSuite() {
    // The shell gets a clean screen back.
    ctx_->console.setColour(7, 0);
    ctx_->console.cls();
    throw ProgramEnd{};
}

void MainMenu::draw() {
    Console& con = ctx_->console;
    SharedState& s = ctx_->state;
    std::uint8_t normal = attributeOf(int(s.NormalFg), int(s.NormalBg));
    std::uint8_t highlight = attributeOf(int(s.HighlightFg), int(s.HighlightBg));
    std::uint8_t bright = attributeOf(int(s.NormalFg) + 8, int(s.NormalBg));
    // The frame, headings and entries are drawn once; later calls renew only the title, date and
    // help rows. That is enough after a store change, because closing the store window restores
    // the cells it covered.
    if (!framed_) {
        framed_ = true;
        ctx_->normalColours();
        con.cls();
        con.showCursor(false);
        ctx_->windows.open(con.grid(), s, InteriorRect{FirstRow, 4, LastRow, 77}, " Main Menu ");
        for (int row = FirstRow; row <= LastRow; ++row) con.putText(row, DividerColumn, "\xB3", normal);
        std::string lastGroup[2];
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.group != lastGroup[e.column]) {
                con.putText(e.row - 1, ColumnStart[e.column] + 1, e.group, bright);
                lastGroup[e.column] = e.group;
            }
            drawEntry(i, i == current_);
        }
        con.putText(KeyBarRow, 1,
                    padded("  [\x18\x19\x1B\x1A] Move     [Enter] Start     [A-P] Choose     [F1] Exit", 80),
                    highlight);
    }
    con.putText(1, 1, padded(centredText("Back Office Main Menu - " + s.StoreName), 80), highlight);
    std::string store = s.StoreSuffix.empty() ? std::string() : "  Store " + s.StoreSuffix;
    // With its two closing blanks the date takes 24 cells, which leaves 56 for the store text in
    // front of it.
    std::string date = dateLine(ctx_->clock.now()) + "  ";
    con.putText(2, 1, padded(store, 80 - date.size()) + date, normal);
    drawHelpLine();
}

void MainMenu::drawEntry(std::size_t index, bool lit) {
    const Entry& e = entries_[index];
    const SharedState& s = ctx_->state;
    std::uint8_t attr = lit ? attributeOf(int(s.HighlightFg), int(s.HighlightBg))
                            : attributeOf(int(s.NormalFg), int(s.NormalBg));
    std::string text = std::string(" ") + e.key + "   " + e.title;
    ctx_->console.putText(e.row, ColumnStart[e.column], padded(text, BarWidth), attr);
}

void MainMenu::drawHelpLine() {
    const SharedState& s = ctx_->state;
    ctx_->console.putText(HelpRow, 1, padded("  " + entries_[current_].help, 80),
                          attributeOf(int(s.NormalFg), int(s.NormalBg)));
}

void MainMenu::showMessage(const std::string& text) {
    const SharedState& s = ctx_->state;
    ctx_->console.putText(MessageRow, 1, padded(text.empty() ? text : "  " + text, 80),
                          attributeOf(int(s.NormalFg) + 8, int(s.NormalBg)));
}

// With `mayCancel` the exit key returns and keeps the present store; without it there is no store
// to fall back on, so the same key ends the suite.
void MainMenu::chooseStore(bool mayCancel) {
    Console& con = ctx_->console;
    WindowStack& w = ctx_->windows;
    int count = int(std::min<std::size_t>(settings_.stores.size(), 15));
    // Centres the list on row 12: two stores take rows 11 and 12, the limit of fifteen takes rows
    // 5 to 19.
    int top = 12 - count / 2;
    w.open(con.grid(), ctx_->state, InteriorRect{top, 18, top + count - 1, 61}, " Choose a store ",
           mayCancel ? " [Enter] Choose   [F1] Back " : " [Enter] Choose   [F1] Exit ");
    for (int i = 0; i < count; ++i) {
        const StoreEntry& st = settings_.stores[std::size_t(i)];
        std::string line = "  Store " + padded(st.number, 4) + st.name;
        con.putText(top + i, 18, padded(line, 44), w.top().interiorAttr);
    }
    int chosen = 0;
    for (int i = 0; i < count; ++i)
        if (settings_.stores[std::size_t(i)].number == ctx_->state.StoreSuffix) chosen = i;
    while (true) {
        // Window lines count from 1, `chosen` from 0. The light goes off after each key, so only
        // the new line is lit on the next turn.
        w.highlight(con.grid(), chosen + 1, true);
        Key key = con.waitKey();
        w.highlight(con.grid(), chosen + 1, false);
        std::uint8_t c = key.ch();
        if (key == ctx_->state.ExitKey) {
            w.close(con.grid());
            if (mayCancel) return;
            endSuite();
        }
        if (key == keys::Enter) break;
        // Adding `count - 1` steps back without a negative value: from 0 among 3 stores, (0 + 2) %
        // 3 gives 2.
        if (key == keys::Up || c == '8') chosen = (chosen + count - 1) % count;
        else if (key == keys::Down || c == '2') chosen = (chosen + 1) % count;
        else con.tone(200, 1);
    }
    w.close(con.grid());
    // Only the block changes here; the title and store rows show the new store once the caller
    // runs `draw`.
    fillBlock(settings_.stores[std::size_t(chosen)]);
}

// A first start finds no store data: say so once, with the fix, until the next key. The
// folder is looked at on the session's first menu only, not at every return to it.
void MainMenu::showDataFolderProblem() {
    if (ctx_->state.slot(slots::DataFolderNoted)) return;
    // Set before the look and whatever it finds, so a good folder is not examined again either.
    ctx_->state.setSlot(slots::DataFolderNoted, "1");
    std::vector<DataFolderProblem> problems = dataFolderProblems(settings_, ctx_->files);
    if (!problems.empty()) showMessage(problems.front().menuLine);
}

void MainMenu::showSettingsMessages() {
    if (settings_.messages.empty() || ctx_->state.slot(slots::SettingsNoted)) return;
    ctx_->state.setSlot(slots::SettingsNoted, "1");
    std::vector<std::string> lines;
    for (const auto& m : settings_.messages)
        for (auto& l : wrap(m, 66)) lines.push_back(l);
    // Thirteen lines and the closing hint make 14, on rows 5 to 18. Text of 66 characters from
    // column 8 leaves two columns free on each side of the interior.
    if (lines.size() > 14) {
        lines.resize(13);
        lines.push_back("... (kv --settings lists them all)");
    }
    Console& con = ctx_->console;
    WindowStack& w = ctx_->windows;
    int top = 12 - int(lines.size()) / 2;
    w.open(con.grid(), ctx_->state, InteriorRect{top, 6, top + int(lines.size()) - 1, 75},
           " The settings need a look ", " Press any key ");
    for (std::size_t i = 0; i < lines.size(); ++i)
        con.putText(top + int(i), 8, lines[i], w.top().interiorAttr);
    con.waitKey();
    w.close(con.grid());
}

}  // namespace kv
