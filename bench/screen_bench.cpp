// Bytes and writes per kind of screen change, on a pseudo terminal of 80 x 25, against
// the changed-cells floor. A child process runs the real terminal console on the
// pseudo terminal and makes eleven kinds of change to a maintenance screen, one refresh
// each. For every change it counts its write() calls to the terminal (the benchmark
// defines write() itself, so the terminal library's writes are counted too) and works
// out the floor: for each run of changed cells one cursor address, one combined colour
// sequence where the colours change, the characters in UTF-8 (or an erase for a run of
// blanks), the cursor moved the shortest way and shown as the screen wants it. The parent reads the terminal and checks that every byte
// it received was counted. Ratios: bytes over the floor per kind, and their geometric
// mean (goals: at most 1.3 for every kind, 1.1 for the mean); writes per update (goal 1).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/terminal_console.h"

namespace {

// --- the child's count of its writes to the terminal -------------------------------------
struct TerminalWrites {
    dev_t device = 0;
    ino_t inode = 0;
    bool counting = false;
    long writes = 0;
    long bytes = 0;
    long total = 0;  // every byte to the terminal, counting or not
} counted;

bool isTheTerminal(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_dev == counted.device && st.st_ino == counted.inode;
}

}  // namespace

// Every write of the process comes through here: the console's own and the terminal
// library's (the executable's definition takes the place of the C library's).
extern "C" ssize_t write(int fd, const void* buf, size_t count) {
    auto r = static_cast<ssize_t>(::syscall(SYS_write, fd, buf, count));
    if (r > 0 && isTheTerminal(fd)) {
        counted.total += r;
        if (counted.counting) {
            ++counted.writes;
            counted.bytes += r;
        }
    }
    return r;
}

namespace {

using kv::Cell;
using kv::ScreenGrid;

constexpr int Colours = 256;  // xterm-256color

// --- the floor -----------------------------------------------------------------------------
std::string colourParam(int colour, bool background) {
    if (colour < 0) return background ? "49" : "39";
    if (colour < 8) return std::to_string((background ? 40 : 30) + colour);
    if (colour < 16) return std::to_string((background ? 100 : 90) + colour - 8);
    return std::string(background ? "48;5;" : "38;5;") + std::to_string(colour);
}

// The fewest bytes of one combined sequence from style `from` to `to` (0 when equal).
size_t styleChange(const kv::CellStyle& from, const kv::CellStyle& to) {
    if (from == to) return 0;
    bool off = (from.bold && !to.bold) || (from.blink && !to.blink) || (from.reverse && !to.reverse) ||
               (from.underline && !to.underline);
    kv::CellStyle base = off ? kv::CellStyle{} : from;
    std::vector<std::string> params;
    if (off) params.push_back("0");
    if (to.bold && !base.bold) params.push_back("1");
    if (to.underline && !base.underline) params.push_back("4");
    if (to.blink && !base.blink) params.push_back("5");
    if (to.reverse && !base.reverse) params.push_back("7");
    if (to.fg != base.fg) params.push_back(colourParam(to.fg, false));
    if (to.bg != base.bg) params.push_back(colourParam(to.bg, true));
    size_t n = 3;  // ESC [ ... m
    for (size_t i = 0; i < params.size(); ++i) n += params[i].size() + (i ? 1 : 0);
    return n;
}

size_t digits(int n) { return std::to_string(n).size(); }

// The fewest bytes that move the cursor from (fromRow, fromCol) to (row, col): an absolute
// address, or on the same row or column a relative move, backspaces or a carriage
// return; nothing from nowhere (fromRow 0) costs an absolute address.
size_t cursorMove(int fromRow, int fromCol, int row, int col) {
    size_t best = 4 + digits(row) + digits(col);  // ESC [ r ; c H
    if (fromRow == 0) return best;
    auto relative = [](int n) { return n == 1 ? size_t(3) : 3 + digits(n); };  // ESC [ n C
    if (fromRow == row && fromCol == col) return 0;
    if (fromRow == row) {
        best = std::min(best, 3 + digits(col));  // ESC [ c G
        best = std::min(best, relative(std::abs(col - fromCol)));
        if (col < fromCol) best = std::min(best, size_t(fromCol - col));  // backspaces
        if (col == 1) best = 1;                                            // carriage return
    } else if (fromCol == col) {
        best = std::min(best, 3 + digits(row));  // ESC [ r d
        best = std::min(best, relative(std::abs(row - fromRow)));
    }
    return best;
}

size_t glyphBytes(const Cell& cell) {
    return kv::cp437::toUtf8(std::string(1, static_cast<char>(cell.ch))).size();
}

struct CursorState {
    int row, col;
    bool visible;
    kv::CursorShape shape;
};

// The changed-cells floor of going from `before` to `after`, the terminal's colours
// being `style` at the start (updated to those at the end).
size_t floorBytes(const ScreenGrid& before, const ScreenGrid& after, const CursorState& was, const CursorState& is,
                  kv::CellStyle& style) {
    size_t bytes = 0;
    // Where the terminal's cursor is: where the last update left it, then after the last
    // cell sent.
    int atRow = was.visible ? was.row : 0, atCol = was.visible ? was.col : 0;
    for (int r = 1; r <= kv::ScreenRows; ++r) {
        for (int c = 1; c <= kv::ScreenColumns; ++c) {
            const Cell& cell = after.at(r, c);
            if (cell == before.at(r, c)) continue;
            if (atRow != r || atCol != c) {
                // A short gap on the same row costs its cells at most.
                size_t gap = 0;
                bool sameStyle = true;
                if (atRow == r && atCol < c)
                    for (int g = atCol; g < c; ++g) {
                        gap += glyphBytes(after.at(r, g));
                        sameStyle = sameStyle && kv::cellStyle(after.at(r, g).attr, Colours) == style;
                    }
                size_t address = cursorMove(atRow, atCol, r, c);
                bytes += atRow == r && atCol < c && sameStyle && gap < address ? gap : address;
            }
            kv::CellStyle next = kv::cellStyle(cell.attr, Colours);
            bytes += styleChange(style, next);
            style = next;
            atRow = r;
            // A run of blanks in one colour from a changed one may be erased rather than
            // written (erase characters, or erase to the end of the row), the cursor staying.
            int run = 0;
            while (c + run <= kv::ScreenColumns && after.at(r, c + run) == cell && cell.ch == ' ') ++run;
            size_t erase = c + run > kv::ScreenColumns ? 3 : run == 1 ? 3 : 3 + digits(run);
            if (run > 1 && erase < size_t(run)) {
                bytes += erase;
                atCol = c;
                c += run - 1;
                continue;
            }
            bytes += glyphBytes(cell);
            atCol = c + 1;
        }
    }
    if (is.visible != was.visible) bytes += 6;  // ESC [ ? 2 5 h / l
    if (is.visible && is.shape != was.shape) bytes += 5;  // ESC [ n SP q
    if (is.visible) bytes += cursorMove(atRow, atCol, is.row, is.col);
    return bytes;
}

// --- the changes ---------------------------------------------------------------------------
const std::uint8_t Normal = kv::attributeOf(7, 1), Title = kv::attributeOf(1, 7), Field = kv::attributeOf(15, 1),
                   Bar = kv::attributeOf(0, 7), Box = kv::attributeOf(15, 4);

// Line r - 2 of the recipe as the screen shows it empty.
std::string lineText(int r) {
    return (r < 12 ? " " : "") + std::to_string(r - 2) + "\xB3     0" + std::string(26, ' ') + "0.000  0.000";
}

void baseScreen(kv::Console& con) {
    con.grid().clear(Normal);
    con.putText(1, 20, " Recipe Maintenance    Store - DEMO GRILL ", Title);
    for (int r = 3; r <= 22; ++r) {
        con.putText(r, 1, lineText(r), Normal);
    }
    con.putText(23, 2, "[A]dd  [S]earch  [N]ext  [P]revious  [U]pdate  [I]nquiry  [F1] Exit", Title);
    con.putText(2, 10, "CLASSIC BURGER    ", Field);
    con.showCursor(true);
    con.locate(2, 10);
}

struct Change {
    const char* kind;
    std::function<void(kv::Console&)> make;
};

const std::vector<Change> Changes = {
    {"field keystroke", [](kv::Console& con) {
         con.putText(2, 10, "S", Field);
         con.locate(2, 11);
     }},
    {"Backspace", [](kv::Console& con) {
         con.putText(2, 10, " ", Field);
         con.locate(2, 10);
     }},
    {"cursor to the next field", [](kv::Console& con) { con.locate(3, 7); }},
    {"number typed in a line", [](kv::Console& con) {
         con.putText(3, 7, "    12", Field);
         con.locate(3, 13);
     }},
    {"light bar moved", [](kv::Console& con) {
         con.putText(4, 1, std::string(40, ' '), Bar);
         con.putText(3, 1, std::string(40, ' '), Normal);
     }},
    {"message on row 24", [](kv::Console& con) { con.putText(24, 2, "Record not found - press any key", Box); }},
    {"message cleared", [](kv::Console& con) { con.putText(24, 1, std::string(80, ' '), Normal); }},
    {"window opened", [](kv::Console& con) {
         con.putText(8, 20, "\xC9" + std::string(38, '\xCD') + "\xBB", Box);
         for (int r = 9; r <= 13; ++r) con.putText(r, 20, "\xBA" + std::string(38, ' ') + "\xBA", Box);
         con.putText(14, 20, "\xC8" + std::string(38, '\xCD') + "\xBC", Box);
         con.putText(11, 24, "Delete this recipe (Y/N)?", Box);
         con.showCursor(false);
     }},
    {"window closed", [](kv::Console& con) {
         for (int r = 8; r <= 14; ++r) {
             std::string line = lineText(r);
             con.putText(r, 1, line + std::string(80 - line.size(), ' '), Normal);
         }
         con.showCursor(true);
     }},
    {"next record", [](kv::Console& con) {
         con.putText(2, 10, "BACON CHEESEBURGER", Field);
         for (int r = 3; r <= 12; ++r)
             con.putText(r, 7, std::to_string(r * 3) + "  ITEM " + std::to_string(r) + "   OZ   1.250  0.412", Normal);
     }},
    {"blinking wait sign", [](kv::Console& con) {
         con.putText(25, 2, "\x11-WAIT-\x10", static_cast<std::uint8_t>(kv::attributeOf(15, 1) | 0x80));
     }},
};

struct Measure {
    long writes = 0, bytes = 0, floor = 0;
};

// The child: the console on the terminal, the changes, a report line per change on `report`.
[[noreturn]] void runChanges(int report) {
    struct stat st {};
    ::fstat(STDOUT_FILENO, &st);
    counted.device = st.st_dev;
    counted.inode = st.st_ino;
    {
        kv::TerminalConsole con(kv::TerminalOptions{false});
        baseScreen(con);
        con.refresh();
        // A field cell written and put back, unmeasured: the terminal's colours are then
        // known to be the field's, as the floor starts.
        con.putText(2, 10, "X", Field);
        con.refresh();
        con.putText(2, 10, "C", Field);
        con.refresh();
        kv::CellStyle style = kv::cellStyle(Field, Colours);
        for (const Change& change : Changes) {
            ScreenGrid before = con.grid();
            CursorState was{con.cursorRow(), con.cursorCol(), con.cursorVisible(), con.cursorShape()};
            change.make(con);
            CursorState is{con.cursorRow(), con.cursorCol(), con.cursorVisible(), con.cursorShape()};
            long floor = static_cast<long>(floorBytes(before, con.grid(), was, is, style));
            counted.counting = true;
            counted.writes = counted.bytes = 0;
            con.refresh();
            counted.counting = false;
            std::string line = std::to_string(counted.writes) + " " + std::to_string(counted.bytes) + " " +
                               std::to_string(floor) + "\n";
            (void)!::syscall(SYS_write, report, line.data(), line.size());
        }
        // Ended here, before the console gives the terminal back, so that every byte the
        // terminal received was counted.
        std::string total = "total " + std::to_string(counted.total) + "\n";
        (void)!::syscall(SYS_write, report, total.data(), total.size());
        ::_exit(0);
    }
}

}  // namespace

int main() {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::fprintf(stderr, "no pseudo terminal\n");
        return 1;
    }
    std::string slave = ::ptsname(master);
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    ::ioctl(master, TIOCSWINSZ, &ws);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::setsid();
        int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0) ::_exit(126);
        ::ioctl(fd, TIOCSCTTY, 0);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::setenv("TERM", "xterm-256color", 1);
        ::unsetenv("KV_TTY_SHELL_MODES");
        runChanges(pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Reads the terminal and the reports until the child is done.
    long received = 0;
    std::string reports;
    bool open = true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (open && std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{master, POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
        if (::poll(fds, 2, 100) <= 0) continue;
        char buf[16384];
        if (fds[0].revents & POLLIN) {
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) received += n;
        }
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
            if (n > 0) reports.append(buf, static_cast<size_t>(n));
            else open = false;
        }
    }
    // What the terminal still has.
    for (pollfd fd{master, POLLIN, 0}; ::poll(&fd, 1, 200) > 0;) {
        char buf[16384];
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        received += n;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    std::vector<Measure> measured;
    long total = -1;
    for (size_t at = 0; at < reports.size();) {
        size_t end = reports.find('\n', at);
        if (end == std::string::npos) break;
        if (reports.compare(at, 6, "total ") == 0) {
            total = std::atol(reports.c_str() + at + 6);
            break;
        }
        Measure m;
        std::sscanf(reports.c_str() + at, "%ld %ld %ld", &m.writes, &m.bytes, &m.floor);
        measured.push_back(m);
        at = end + 1;
    }
    if (measured.size() != Changes.size()) {
        std::fprintf(stderr, "the console process reported %zu of %zu changes\n", measured.size(), Changes.size());
        return 1;
    }
    std::printf("%-28s %7s %6s %6s %6s\n", "change", "writes", "bytes", "floor", "ratio");
    double logSum = 0, worst = 0;
    long mostWrites = 0;
    for (size_t i = 0; i < Changes.size(); ++i) {
        const Measure& m = measured[i];
        double ratio = m.floor > 0 ? double(m.bytes) / double(m.floor) : 0;
        std::printf("%-28s %7ld %6ld %6ld %6.2f\n", Changes[i].kind, m.writes, m.bytes, m.floor, ratio);
        logSum += std::log(ratio);
        worst = std::max(worst, ratio);
        mostWrites = std::max(mostWrites, m.writes);
    }
    std::printf("\nbytes per change: worst ratio %.2f (goal <= 1.3), geometric mean %.2f (goal <= 1.1); "
                "writes per update at most %ld (goal 1)\n",
                worst, std::exp(logSum / double(Changes.size())), mostWrites);
    if (total != received) {
        std::printf("the terminal received %ld bytes, the console counted %ld: the counts are not to be trusted\n",
                    received, total);
        return 1;
    }
    return 0;
}
