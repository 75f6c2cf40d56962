#include "platform/terminal_console.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/attribute_filter.h"
#include "platform/captured_output.h"
#include "platform/colour_map.h"
#include "platform/cp437.h"
#include "platform/ending_signals.h"
#include "platform/key_decoder.h"
#include "platform/terminfo.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int EscDelayMs = 30;
constexpr auto BellInterval = std::chrono::milliseconds(150);
constexpr auto PollRefreshInterval = std::chrono::milliseconds(40);
constexpr double MillisecondsPerTick = 1000.0 / 18.2;
constexpr double LongestToneMs = 2000.0;
constexpr const char* ShellModesVariable = "KV_TTY_SHELL_MODES";
constexpr wint_t CtrlL = 12;
constexpr wint_t CtrlZ = 26;

// The keyboard is gone (end of input with no hang-up signal): end as a hang-up would,
// terminal given back and session folder removed.
[[noreturn]] void endWithoutKeyboard() {
    restoreTerminalNow();
    std::raise(SIGHUP);
    std::signal(SIGHUP, SIG_DFL);
    std::raise(SIGHUP);
    std::_Exit(129);
}

// ---------------------------------------------------------------------------------------
// The shell's terminal modes, carried across program hand-overs as hexadecimal text.
// ---------------------------------------------------------------------------------------
std::string encodeModes(const termios& modes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&modes);
    for (size_t i = 0; i < sizeof modes; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

std::optional<termios> decodeModes(const char* text) {
    if (text == nullptr || std::strlen(text) != 2 * sizeof(termios)) return std::nullopt;
    termios modes{};
    auto* bytes = reinterpret_cast<unsigned char*>(&modes);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < sizeof modes; ++i) {
        int hi = nibble(text[2 * i]), lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return modes;
}

// The shell's modes when the previous program of the suite left the terminal in program
// mode (handed over), else nothing.
std::optional<termios> inheritedShellModes() {
    if (!isatty(STDOUT_FILENO)) return std::nullopt;
    return decodeModes(std::getenv(ShellModesVariable));
}

// The terminal handles wide characters only in a UTF-8 character type locale; only the
// character type is set, so that number formatting stays as the suite expects.
void useUtf8Locale() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// Terminal families known to take the cursor-style sequence even when their terminfo
// entry does not list it.
bool knowsCursorStyle(const char* term) {
    if (term == nullptr) return false;
    for (const char* family : {"xterm", "tmux", "screen", "rxvt", "vte", "foot", "kitty",
                               "alacritty", "st-", "wezterm", "konsole", "gnome"})
        if (std::strncmp(term, family, std::strlen(family)) == 0) return true;
    return false;
}

// Whether the terminal takes synchronized output (private mode 2026: the terminal shows
// an update only once all of it has come): its terminfo entry says so, or it is one of
// the families that follow xterm's private modes and pass over those they lack.
bool takesSynchronizedOutput(const char* term) {
    return !terminfo::string("Sync").empty() || knowsCursorStyle(term);
}

// Room for the largest update (every cell with a colour change and a wide character).
constexpr std::size_t StreamBufferSize = 1 << 16;

constexpr std::string_view BeginSynchronized = "\x1b[?2026h";
// An update this short travels in one piece (one packet of a remote link) and shows
// whole anyway; longer ones are wrapped in synchronized output.
constexpr std::size_t LongestUnwrappedUpdate = 256;
constexpr std::string_view EndSynchronized = "\x1b[?2026l";

}  // namespace

// ---------------------------------------------------------------------------------------
// The running terminal.
// ---------------------------------------------------------------------------------------
struct TerminalConsole::Terminal {
    SCREEN* screen = nullptr;
    termios shellModes{};
    bool haveShellModes = false;
    EscapeSequenceFilter escapes;
    int colours = 0;
    std::optional<ColourPairs> pairs;
    std::optional<ScreenGrid> shown;  // what stdscr holds; nothing: draw every row
    bool tooSmall = false;
    std::string cursorStyle;          // Ss with its parameter, or empty when unknown
    std::optional<int> cursorStyleSent;
    std::optional<int> visibilitySent;
    CapturedOutput output;
    AttributeFilter attributes;
    bool synchronized = false;

    explicit Terminal(const std::optional<ScreenGrid>& adopted) {
        if (auto inherited = inheritedShellModes()) {
            // The terminal is still in the previous program's mode: the shell's modes
            // become current for a moment, so that curses records them as the shell's.
            ::tcsetattr(STDOUT_FILENO, TCSANOW, &*inherited);
        }
        haveShellModes = ::tcgetattr(STDOUT_FILENO, &shellModes) == 0;

        useUtf8Locale();
        // Before curses starts: it installs handlers of its own only where none are.
        installEndingSignalHandlers();
        // Curses writes through the C library's stream, which a terminal makes line
        // buffered: every cursor-down (a line feed) would flush it. Every update is
        // flushed whole at its end (sendUpdate) instead.
        std::setvbuf(stdout, nullptr, _IOFBF, StreamBufferSize);
        screen = newterm(nullptr, stdout, stdin);
        if (screen == nullptr) {
            const char* term = std::getenv("TERM");
            throw std::runtime_error(std::string("cannot use the terminal (TERM=") +
                                     (term ? term : "") + ")");
        }
        set_term(screen);
        // No look at the keyboard in the middle of an update: curses would flush what it
        // has so far before each look and break the update off for a key typed ahead,
        // where every update is to go out whole, in one write.
        typeahead(-1);
        raw();
        noecho();
        nonl();
        intrflush(stdscr, FALSE);
        set_escdelay(EscDelayMs);
        for (const auto& extra : extraKeySequences()) {
            std::string seq(extra.sequence);
            if (key_defined(seq.c_str()) == 0) define_key(seq.c_str(), extra.keyCode);
        }

        std::string ss = terminfo::string("Ss");
        if (!ss.empty()) cursorStyle = ss;
        else if (knowsCursorStyle(std::getenv("TERM"))) cursorStyle = "\033[%p1%d q";
        synchronized = takesSynchronizedOutput(std::getenv("TERM"));
        if (adopted) {
            adopt(*adopted);
        } else {
            keypad(stdscr, TRUE);
            setUpColours();
        }
        bindKeypad();
        prepareReset();
    }

    // Binds the application keypad's sequences over whatever the terminfo entry made of
    // them; after keypad(), which reads the entry's keys.
    static void bindKeypad() {
        for (const auto& keypadKey : keypadSequences()) {
            std::string seq(keypadKey.sequence);
            define_key(seq.c_str(), 0);
            define_key(seq.c_str(), keypadKey.keyCode);
        }
    }

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    ~Terminal() {
        disarmTerminalRestore();
        if (screen == nullptr) return;
        // The updates leave their last colours in force; the shell gets the reset ones.
        terminfo::send(terminfo::string("sgr0"));
        if (!cursorStyle.empty()) terminfo::send(terminfo::format(cursorStyle, 0));
        curs_set(1);
        endwin();
        delscreen(screen);
    }

    void setUpColours() {
        if (!has_colors()) return;
        start_color();
        use_default_colors();  // pair 0, outside the grid, keeps the terminal's own colours
        if (COLORS < 8) return;
        colours = COLORS;
        pairs.emplace(COLOR_PAIRS, [](int pair, int fg, int bg) {
            init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
        });
    }

    // The bytes that give the terminal back from a signal handler (attributes off, cursor
    // shown in its usual shape at the bottom left, keypad off, normal screen), and those
    // that take it again after a stop (alternate screen, keypad on; the console then
    // repaints the whole screen).
    void prepareReset() {
        std::string reset = terminfo::string("sgr0");
        if (!cursorStyle.empty()) reset += terminfo::format(cursorStyle, 0);
        reset += terminfo::string("cnorm");
        std::string cup = terminfo::string("cup");
        if (!cup.empty()) reset += terminfo::format(cup, std::max(LINES - 1, 0), 0);
        reset += terminfo::string("rmkx");
        reset += terminfo::string("rmcup");
        reset += "\r\n";
        std::string resume = terminfo::string("smcup") + terminfo::string("smkx");
        termios programModes{};
        ::tcgetattr(STDOUT_FILENO, &programModes);
        // The terminal's own descriptor: a signal may come while an update is being caught.
        armTerminalRestore(output.terminalFd(), reset, haveShellModes ? &shellModes : nullptr, resume, programModes);
    }

    // Everything drawn again, as if the terminal showed nothing (after a stop, or for
    // Ctrl-L): curses forgets what it believes is on the screen.
    void repaintAll(const Console& con) {
        shown.reset();
        attributes.forget();
        cursorStyleSent.reset();
        // Curses sends nothing for a visibility it believes in force: the terminal shows
        // the cursor now (a stop gave it back so), and curses is told the same.
        curs_set(1);
        visibilitySent = 1;
        clearok(curscr, TRUE);
        draw(con);
    }

    cchar_t cellChar(const Cell& cell) {
        CellStyle style = cellStyle(cell.attr, colours);
        attr_t attrs = A_NORMAL;
        if (style.bold) attrs |= A_BOLD;
        if (style.blink) attrs |= A_BLINK;
        if (style.reverse) attrs |= A_REVERSE;
        if (style.underline) attrs |= A_UNDERLINE;
        int pair = 0;
        if (pairs && style.fg >= 0) pair = pairs->pairFor(style.fg, style.bg).value_or(0);
        wchar_t text[2] = {static_cast<wchar_t>(style.hidden ? U' ' : cp437::screenGlyph(cell.ch)), 0};
        cchar_t cc{};
        setcchar(&cc, text, attrs, static_cast<short>(pair), nullptr);
        return cc;
    }

    static bool sameRow(const ScreenGrid& a, const ScreenGrid& b, int row) {
        for (int c = 1; c <= ScreenColumns; ++c)
            if (a.at(row, c) != b.at(row, c)) return false;
        return true;
    }

    void drawRow(WINDOW* win, const ScreenGrid& grid, int row) {
        std::array<cchar_t, ScreenColumns + 1> cells{};
        for (int c = 1; c <= ScreenColumns; ++c)
            cells[static_cast<size_t>(c - 1)] = cellChar(grid.at(row, c));
        mvwadd_wchnstr(win, row - 1, 0, cells.data(), ScreenColumns);
    }

    // Tells curses that the physical screen already shows `grid`, without output. Every
    // output of the start (enter the alternate screen, keypad mode, colours) and the first
    // update (clear, paint the grid) goes to /dev/null: curses' picture of the screen is
    // then exactly what it would have drawn itself, while the terminal, which shows that
    // already, has received nothing. Curses believes the cursor at the top left and the
    // attributes off; both are made true on the terminal by absolute sequences.
    void adopt(const ScreenGrid& grid) {
        std::fflush(stdout);
        bool quiet = output.begin();
        keypad(stdscr, TRUE);
        setUpColours();
        for (int r = 1; r <= ScreenRows; ++r) drawRow(stdscr, grid, r);
        wmove(stdscr, 0, 0);
        wnoutrefresh(stdscr);
        doupdate();
        std::fflush(stdout);
        (void)output.end();  // what the terminal shows already
        shown = grid;
        if (quiet) {
            output.send(terminfo::string("sgr0") + terminfo::format(terminfo::string("cup"), 0, 0));
            attributes.assumeReset();
        }
    }

    // Runs `paint` (curses calls that update the terminal) with its whole output sent in
    // one write, its colour changes trimmed, and wrapped in synchronized output where the
    // terminal takes it and the update is long enough to arrive in pieces.
    template <class Paint>
    void sendUpdate(Paint paint) {
        std::fflush(stdout);
        // After endwin() curses sets the terminal modes again in its next update, which
        // needs the terminal itself on descriptor 1.
        if (isendwin() || !output.begin()) {
            paint();
            std::fflush(stdout);
            attributes.forget();
            return;
        }
        paint();
        std::fflush(stdout);
        std::string bytes = attributes.filter(output.end());
        if (synchronized && bytes.size() > LongestUnwrappedUpdate)
            bytes = std::string(BeginSynchronized) + bytes + std::string(EndSynchronized);
        output.send(bytes);
    }

    bool fits() const {
        int rows = 0, cols = 0;
        getmaxyx(stdscr, rows, cols);
        return rows >= ScreenRows && cols >= ScreenColumns;
    }

    void showEnlargeRequest() {
        int rows = 0, cols = 0;
        getmaxyx(stdscr, rows, cols);
        werase(stdscr);
        const std::array<std::string, 3> request = {
            "The window is too small.",
            "Please enlarge it to at least 80 x 25.",
            "(now " + std::to_string(cols) + " x " + std::to_string(rows) + ")",
        };
        int top = std::max(0, (rows - static_cast<int>(request.size())) / 2);
        for (size_t i = 0; i < request.size(); ++i) {
            int y = top + static_cast<int>(i);
            if (y >= rows) break;
            std::string text = request[i].substr(0, static_cast<size_t>(std::max(cols, 0)));
            int x = std::max(0, (cols - static_cast<int>(text.size())) / 2);
            mvwaddnstr(stdscr, y, x, text.c_str(), static_cast<int>(text.size()));
        }
        sendUpdate([&] {
            setVisibility(0);
            wnoutrefresh(stdscr);
            doupdate();
        });
    }

    void setVisibility(int visibility) {
        if (visibilitySent == visibility) return;
        curs_set(visibility);
        visibilitySent = visibility;
    }

    void setCursor(const Console& con) {
        if (!con.cursorVisible()) {
            setVisibility(0);
            return;
        }
        int style = 0;  // the terminal's own cursor
        if (con.cursorShape() == CursorShape::Insert) style = 4;     // steady underline
        if (con.cursorShape() == CursorShape::Overwrite) style = 2;  // steady block
        if (!cursorStyle.empty()) {
            if (cursorStyleSent != style) {
                terminfo::send(terminfo::format(cursorStyle, style));
                cursorStyleSent = style;
            }
            setVisibility(1);
        } else {
            setVisibility(con.cursorShape() == CursorShape::Overwrite ? 2 : 1);
        }
        wmove(stdscr, con.cursorRow() - 1, con.cursorCol() - 1);
    }

    void draw(const Console& con) {
        if (!fits()) {
            tooSmall = true;
            shown.reset();
            showEnlargeRequest();
            return;
        }
        if (tooSmall) {
            tooSmall = false;
            werase(stdscr);
            shown.reset();
        }
        const ScreenGrid& grid = con.grid();
        for (int r = 1; r <= ScreenRows; ++r)
            if (!shown || !sameRow(grid, *shown, r)) drawRow(stdscr, grid, r);
        shown = grid;
        sendUpdate([&] {
            setCursor(con);
            wnoutrefresh(stdscr);
            doupdate();
        });
    }

    // After a resize: curses has resized its windows; repaint everything.
    void resized() {
        shown.reset();
        clearok(curscr, TRUE);
        prepareReset();
    }
};

TerminalConsole::TerminalConsole(TerminalOptions options) : options_(options) {}

TerminalConsole::~TerminalConsole() {
    if (passedOn_) return;  // the next program's console has the terminal
    if (handedOver_) {
        // The next program owns the terminal now; leave it exactly as it is.
        disarmTerminalRestore();
        if (terminal_) terminal_->screen = nullptr;
        return;
    }
    try {
        // A program that inherited the terminal from the previous one must give it back
        // even when it never drew anything.
        if (!terminal_ && inheritedShellModes()) terminal();
    } catch (const std::exception&) {
    }
    terminal_.reset();
}

TerminalConsole::Terminal& TerminalConsole::terminal() {
    if (!terminal_) {
        terminal_ = std::make_unique<Terminal>(adopted_);
        adopted_.reset();
    }
    return *terminal_;
}

void TerminalConsole::adoptScreen(const ScreenGrid& shown) {
    grid() = shown;
    // Only a terminal that the previous program handed over shows its grid; otherwise
    // the first refresh draws the whole screen.
    if (!terminal_ && inheritedShellModes()) {
        adopted_ = shown;
        // The terminal is still in the previous program's mode: take it over at once, so
        // that a signal from now on gives it back (taking it over sends nothing).
        try {
            terminal();
        } catch (const std::exception&) {
        }
    }
}

void TerminalConsole::prepareHandOver() {
    if (!terminal_) {
        // Never set up: the terminal is as this program found it. In the shell's mode the
        // next program draws the whole screen anyway; handed over, it shows the grid the
        // previous program left, which is all right unless this program has changed it.
        if (!inheritedShellModes()) return;
        if (adopted_ && grid() == *adopted_) return;
    }
    Terminal& t = terminal();
    t.draw(*this);
    std::fflush(stdout);
    if (t.haveShellModes) setenv(ShellModesVariable, encodeModes(t.shellModes).c_str(), 1);
    handedOver_ = true;
}

void TerminalConsole::cancelHandOver() { handedOver_ = false; }

void TerminalConsole::passTerminalTo(TerminalConsole& next) {
    passedOn_ = true;
    if (!terminal_) return;
    terminal_->draw(*this);
    next.terminal_ = std::move(terminal_);
    next.lastRefresh_ = lastRefresh_;
    next.lastBell_ = lastBell_;
}

void TerminalConsole::refresh() {
    terminal().draw(*this);
    lastRefresh_ = Clock::now();
}

void TerminalConsole::tone(int hz, double ticks) {
    if (!options_.sound) return;
    refresh();  // what is drawn so far shows while the tone sounds
    auto now = Clock::now();
    if (hz >= 37 && now - lastBell_ >= BellInterval) {
        beep();
        lastBell_ = now;
    }
    double ms = ticks * MillisecondsPerTick;
    if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(ms, LongestToneMs)));
}

Key TerminalConsole::readKey() {
    while (true)
        if (auto key = nextKey(std::nullopt)) return *key;
}

std::optional<Key> TerminalConsole::readKeyFor(std::optional<std::chrono::milliseconds> timeout) {
    if (!timeout) return readKey();
    if (timeout->count() <= 0 && Clock::now() - lastRefresh_ >= PollRefreshInterval) {
        // A loop that only polls still shows its progress.
        refresh();
    }
    return nextKey(Clock::now() + *timeout);
}

// Reads until a key of the suite arrives or the deadline passes. Resizes redraw; keys
// that decode to nothing, and every key while the window is too small, are dropped.
// Ctrl-Z stops the suite to the shell, Ctrl-L repaints the screen; neither is a key of
// the programs.
std::optional<Key> TerminalConsole::nextKey(std::optional<Clock::time_point> deadline) {
    Terminal& t = terminal();
    int failures = 0;
    while (true) {
        if (takeResumed()) t.repaintAll(*this);
        if (auto key = t.escapes.take()) {
            if (!t.tooSmall) return key;
            continue;
        }
        int wait = -1;
        if (deadline) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        // An Esc is told apart from the start of a sequence by what follows at once.
        if (t.escapes.waiting() && (wait < 0 || wait > EscDelayMs)) wait = EscDelayMs;
        wtimeout(stdscr, wait);
        wint_t ch = 0;
        int rc = wget_wch(stdscr, &ch);
        if (rc == ERR) {
            if (t.escapes.waiting()) {
                t.escapes.pause();
                continue;
            }
            if (deadline && Clock::now() >= *deadline) return std::nullopt;
            if (!deadline && errno != EINTR && ++failures > 100) endWithoutKeyboard();
            continue;
        }
        failures = 0;
        if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
            t.resized();
            t.draw(*this);
            continue;
        }
        // Some terminfo entries (the Linux console's) name Ctrl-Z the suspend key.
        if ((rc != KEY_CODE_YES && ch == CtrlZ) || (rc == KEY_CODE_YES && ch == KEY_SUSPEND)) {
            stopLikeCtrlZ();
            if (takeResumed()) t.repaintAll(*this);
            continue;
        }
        if (rc != KEY_CODE_YES && ch == CtrlL) {
            t.repaintAll(*this);
            continue;
        }
        t.escapes.feed(rc == KEY_CODE_YES ? TerminalInput::KeyCode : TerminalInput::Character,
                       static_cast<std::uint32_t>(ch));
    }
}

}  // namespace kv
