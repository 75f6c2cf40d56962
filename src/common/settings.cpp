/*
 * Settings are built in layers: defaults worked out from the environment, then the lines of a
 * settings file, then a date from the environment. Loading picks the file and its base folder, and
 * the parser sends each line through a table of handlers that write straight into the settings
 * record. A handler that refuses a value adds a message and leaves the setting as it was, so a
 * later line for the same key can still set it. Stores differ: their lines add up, and the first
 * one removes the demo store.
 */
#include "common/settings.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "platform/command_printer.h"
#include "platform/cp437.h"
#include "platform/process.h"
#include "platform/run_error.h"

namespace kv {
namespace {

// Counted after conversion and escapes, when each character is one code page 437 byte.
constexpr std::size_t MaxStoreName = 40;

// Dropping the carriage return lets files with CR LF line ends read the same. The result is a view
// into the caller's text and lives no longer than that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Changes just A to Z, so the bytes of UTF-8 characters pass through untouched.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An empty path stays empty: a slash added to it would turn "not set" into the root folder.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A key as written, made comparable: case, blanks and underscores, "color" or "colour".
std::string normalKey(std::string_view key) {
    std::string k = lower(trim(key));
    for (char& c : k)
        if (c == ' ' || c == '_' || c == '\t') c = '-';
    // Runs after the lowering and the dashes, so " Color_Normal " first becomes "color-normal";
    // the "u" put in at index 4 then gives "colour-normal".
    if (k.rfind("color-", 0) == 0) k.insert(4, "u");
    return k;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escaped text: \xHH, \e (Esc), \f, \r, \n, \t, \\ and \". Nothing for a bad escape.
std::optional<std::string> decodeEscapes(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // spoils the whole text.
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
            case 'e': out += '\x1B'; break;
            case 'f': out += '\f'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'x': {
                // Both digits are checked against the end of the text before they are read. For
                // \x1B they are 1 and 11, giving 1 * 16 + 11 = 27.
                int hi = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
                int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
                if (hi < 0 || lo < 0) return std::nullopt;
                out += static_cast<char>(hi * 16 + lo);
                // Moves to the second digit; the loop's own step then passes it.
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

// A text value: in double quotes with escapes (blanks kept), or as it stands.
std::optional<std::string> textValue(std::string_view v) {
    v = trim(v);
    // The size test keeps a single quote character from serving as both opening and closing quote;
    // it falls to the next line and is refused. Text without quotes is returned with its
    // backslashes undecoded.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return decodeEscapes(v.substr(1, v.size() - 2));
    if (!v.empty() && v.front() == '"') return std::nullopt;
    return std::string(v);
}

// Splits at commas that are not inside double quotes.
std::vector<std::string_view> splitFields(std::string_view v) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A quote after a backslash is part of the text and does not end it. So 1, "A, B" splits
        // into two fields, with the comma inside the name kept.
        if (v[i] == '"' && (i == 0 || v[i - 1] != '\\')) quoted = !quoted;
        else if (v[i] == ',' && !quoted) {
            parts.push_back(trim(v.substr(start, i - start)));
            start = i + 1;
        }
    }
    // Runs even when nothing is left, so the result has at least one field: an empty value gives
    // one empty field, and a trailing comma gives an empty last one.
    parts.push_back(trim(v.substr(start)));
    return parts;
}

bool parseInt(std::string_view s, int& out) {
    s = trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole text and fit an int. For "12x" the result is false although
    // out already holds 12, so callers must test the result before using out.
    return ec == std::errc() && p == s.data() + s.size();
}

std::optional<bool> onOff(std::string_view v) {
    std::string s = lower(trim(v));
    if (s == "on" || s == "yes" || s == "true" || s == "1") return true;
    if (s == "off" || s == "no" || s == "false" || s == "0") return false;
    return std::nullopt;
}

bool validDate(int y, int m, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table.
    if (m < 1 || m > 12 || d < 1) return false;
    // 2000 is a leap year through the 400 rule, while 2100 would not be one.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Holds the state of one pass over a text: the settings being filled, the current line number for
// messages, and whether a store line has been met. The environment is held by reference and must
// outlive the parser.
class Parser {
public:
    Parser(Settings& s, const SettingsEnvironment& env, std::string source, std::string base)
        : s_(s), env_(env), source_(std::move(source)), base_(std::move(base)) {}

    void parse(std::string_view text) {
        int lineNo = 0;
        while (!text.empty()) {
            // Blank and comment lines are counted too, so the numbers in messages match those of
            // the file.
            ++lineNo;
            auto nl = text.find('\n');
            std::string_view line = text.substr(0, nl);
            // Without a newline this was the last line, and the empty view ends the loop.
            text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
            line_ = lineNo;
            parseLine(trim(line));
        }
        // Reached when store lines were given but each was refused. The demo store had been
        // cleared by the first of them, and the list must not stay empty.
        if (storesGiven_ && s_.stores.empty()) {
            s_.stores = defaultSettings(env_).stores;
            report("no store line could be read; the demo store is used");
        }
    }

private:
    void report(const std::string& text) {
        std::string where = source_.empty() ? std::string("settings") : source_;
        if (line_ > 0) where += ", line " + std::to_string(line_);
        s_.messages.push_back(where + ": " + text);
    }

    void parseLine(std::string_view line) {
        // A # marks a comment at the start of a line and nowhere else; inside a value it is plain
        // text.
        if (line.empty() || line.front() == '#') return;
        // The first equals sign splits the line, so a value may contain more of them.
        auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            report("\"" + std::string(line) + "\" is not a \"key = value\" line (ignored)");
            return;
        }
        std::string key = normalKey(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        // Keys here must be in the form normalKey produces, small letters with dashes and
        // "colour", or the lookup cannot find them. settingsKeys holds the same names in a list of
        // its own, so a new key has to be added in both places.
        static const std::map<std::string, void (Parser::*)(std::string_view)> handlers = {
            {"data-folder", &Parser::dataFolder},
            {"program-folder", &Parser::programFolder},
            {"store", &Parser::store},
            {"colour-normal", &Parser::colourNormal},
            {"colour-highlight", &Parser::colourHighlight},
            {"colour-window", &Parser::colourWindow},
            {"colour-frame", &Parser::colourFrame},
            {"banner", &Parser::banner},
            {"printer", &Parser::printer},
            {"printer-codes-before", &Parser::codesBefore},
            {"printer-codes-after", &Parser::codesAfter},
            {"printer-timeout", &Parser::printerTimeout},
            {"sound", &Parser::sound},
            {"today", &Parser::today},
            {"removable-folder", &Parser::removable},
            {"report-folder", &Parser::reportFolder},
        };
        auto h = handlers.find(key);
        if (h == handlers.end()) {
            report("unknown key \"" + std::string(trim(line.substr(0, eq))) + "\" (ignored)");
            return;
        }
        (this->*(h->second))(value);
    }

    // A folder: "~" and $HOME, $USER expanded; relative to the settings file's folder.
    std::optional<std::string> folder(std::string_view v, const char* what) {
        auto text = textValue(v);
        if (!text || text->empty()) {
            report(std::string(what) + " needs a folder (ignored)");
            return std::nullopt;
        }
        std::string p = *text;
        // The slash after the tilde comes from the rest of the path: with home /home/u, "~/data"
        // becomes "/home/u/data". A form such as "~other" is not expanded.
        if (p == "~" || p.rfind("~/", 0) == 0) p = env_.home + p.substr(1);
        for (auto [name, val] : {std::pair<std::string, std::string>{"$HOME", env_.home},
                                 {"${HOME}", env_.home}, {"$USER", env_.user}, {"${USER}", env_.user}}) {
            // The search goes on behind the inserted value, so a value that itself contains the
            // variable's name cannot make the loop endless.
            for (auto at = p.find(name); at != std::string::npos; at = p.find(name, at + val.size()))
                p.replace(at, name.size(), val);
        }
        // Expansion can empty the path, as with "$HOME" when no home is known. This must be caught
        // before front() is called below.
        if (p.empty()) {
            report(std::string(what) + " needs a folder (ignored)");
            return std::nullopt;
        }
        if (p.front() != '/') p = base_ + p;
        return withSlash(p);
    }

    void dataFolder(std::string_view v) {
        if (auto f = folder(v, "data-folder")) s_.dataFolder = *f;
    }
    void programFolder(std::string_view v) {
        if (auto f = folder(v, "program-folder")) s_.programFolder = *f;
    }
    void removable(std::string_view v) {
        if (auto f = folder(v, "removable-folder")) s_.removable = *f;
    }
    void reportFolder(std::string_view v) {
        if (auto f = folder(v, "report-folder")) s_.reportFolder = *f;
    }

    void store(std::string_view v) {
        // The clearing happens on the first store line even if that line is then refused; parse
        // puts the demo store back if no store is left at the end.
        if (!storesGiven_) s_.stores.clear();  // listed stores replace the demo store
        storesGiven_ = true;
        auto parts = splitFields(v);
        if (parts.size() < 2 || parts.size() > 3) {
            report("a store is \"number, name\" or \"number, name, options\" (ignored)");
            return;
        }
        StoreEntry e;
        e.number = std::string(parts[0]);
        // The number stays text and is compared as text, so "1" and "01" are two different stores.
        // Quotes around it fail the digit test.
        if (e.number.empty() || e.number.size() > 3 ||
            !std::all_of(e.number.begin(), e.number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            report("the store number \"" + e.number + "\" is not 1 to 3 digits (store ignored)");
            return;
        }
        for (const auto& other : s_.stores) {
            if (other.number == e.number) {
                report("store " + e.number + " is listed twice (the second one is ignored)");
                return;
            }
        }
        // Names are shown and stored in code page 437: the file's UTF-8 is converted first,
        // then the escapes, which may name any code page 437 byte.
        std::string nameText = cp437::fromUtf8(parts[1], '\0');
        std::string optionsText = parts.size() == 3 ? cp437::fromUtf8(parts[2], '\0') : std::string();
        // The zero byte passed to the conversion stands for a character it could not convert. The
        // test must come before the escapes are decoded, because \x00 would look the same
        // afterwards.
        if (nameText.find('\0') != std::string::npos || optionsText.find('\0') != std::string::npos) {
            report("store " + e.number + ": a character that code page 437 lacks (store ignored)");
            return;
        }
        auto name = textValue(nameText);
        auto options = textValue(optionsText);
        // The options may be empty or left out, but a name is required.
        if (!name || name->empty() || !options) {
            report("store " + e.number + " has a bad name or options text (store ignored)");
            return;
        }
        if (name->size() > MaxStoreName) {
            report("store " + e.number + ": the name is cut to " + std::to_string(MaxStoreName) + " characters");
            name->resize(MaxStoreName);
        }
        e.name = *name;
        e.options = *options;
        s_.stores.push_back(std::move(e));
    }

    void colour(std::string_view v, ColourPair& into, const char* what, int lowestFg) {
        auto parts = splitFields(v);
        int fg = 0, bg = 0;
        // With no comma there is one field, which is cut at its first blank. The second part is
        // trimmed, so "7   1" works as well.
        if (parts.size() == 1) {  // "7 1" as well as "7, 1"
            auto blank = parts[0].find(' ');
            if (blank != std::string_view::npos) parts = {trim(parts[0].substr(0, blank)), trim(parts[0].substr(blank))};
        }
        // Both numbers are checked before anything is stored, so a bad background does not leave a
        // new foreground behind. The lowest foreground is -1 for the frame and 0 for the other
        // pairs.
        if (parts.size() != 2 || !parseInt(parts[0], fg) || !parseInt(parts[1], bg) || fg < lowestFg ||
            fg > 31 || bg < 0 || bg > 7) {
            report(std::string(what) + " is \"foreground, background\": foreground " + std::to_string(lowestFg) +
                   " to 31 (16 added blinks), background 0 to 7 (ignored)");
            return;
        }
        into = {fg, bg};
    }
    void colourNormal(std::string_view v) { colour(v, s_.normal, "colour-normal", 0); }
    void colourHighlight(std::string_view v) { colour(v, s_.highlight, "colour-highlight", 0); }
    void colourWindow(std::string_view v) { colour(v, s_.window, "colour-window", 0); }
    void colourFrame(std::string_view v) { colour(v, s_.frame, "colour-frame", -1); }

    void banner(std::string_view v) {
        std::string b = lower(v);
        if (b == "product") s_.banner = Banner::Product;
        else if (b == "company") s_.banner = Banner::Company;
        else report("banner is \"product\" or \"company\" (ignored)");
    }

    void printer(std::string_view v) {
        auto blank = v.find_first_of(" \t");
        // With no blank in the value the position is npos, and substr then takes the whole of it
        // as the kind.
        std::string kind = lower(v.substr(0, blank));
        std::string_view rest = blank == std::string_view::npos ? std::string_view{} : trim(v.substr(blank));
        PrinterTarget t;
        if (kind == "command") {
            // The split just proves that the line can be taken apart into words; what gets stored
            // is the line as written.
            auto words = splitCommandWords(rest);
            if (!words || words->empty()) {
                report("printer command needs a command line with closed quotes (ignored)");
                return;
            }
            t = {PrinterTarget::Kind::Command, std::string(rest)};
        } else if (kind == "folder" || kind == "file" || kind == "device") {
            auto f = folder(rest, "printer");
            if (!f) return;
            // folder() returns a path ending in a slash, which a file or device must not have, so
            // the last character is cut: "/dev/lp0" comes back as "/dev/lp0/" and is stored as
            // "/dev/lp0".
            if (kind == "folder") t = {PrinterTarget::Kind::Folder, *f};
            else t = {PrinterTarget::Kind::File, f->substr(0, f->size() - 1)};
        } else if (!v.empty() && (v.front() == '/' || v.front() == '.' || v.front() == '~')) {
            auto f = folder(v, "printer");
            if (!f) return;
            // For a path without a leading word the final slash decides: "/tmp/out/" is a folder
            // and "/tmp/out" a file. The test looks at the value as written, because folder() adds
            // a slash in both cases.
            if (v.back() == '/') t = {PrinterTarget::Kind::Folder, *f};
            else t = {PrinterTarget::Kind::File, f->substr(0, f->size() - 1)};
        } else {
            report("printer is \"folder PATH\", \"file PATH\", \"device PATH\" or \"command LINE\" (ignored)");
            return;
        }
        s_.printer = t;
    }

    void codes(std::string_view v, std::string& into, const char* what) {
        auto text = textValue(v);
        // textValue has already decoded a quoted value, and a second pass would treat a literal
        // backslash as a new escape. An unquoted value is decoded here, so \x1B works with or
        // without quotes.
        if (text && !(v.size() >= 2 && v.front() == '"')) text = decodeEscapes(*text);
        if (!text) {
            report(std::string(what) + ": bad escape (use \\xHH, \\e, \\f, \\r, \\n, \\t) (ignored)");
            return;
        }
        // Measured after decoding, so \x1B\x45 counts as 2. The limit of 3 is what printerCodes
        // relies on for its layout. An empty value is accepted and clears the codes.
        if (text->size() > 3) {
            report(std::string(what) + " is at most 3 characters (ignored)");
            return;
        }
        into = *text;
    }
    void codesBefore(std::string_view v) { codes(v, s_.printerBefore, "printer-codes-before"); }
    void codesAfter(std::string_view v) { codes(v, s_.printerAfter, "printer-codes-after"); }

    void printerTimeout(std::string_view v) {
        int seconds = 0;
        // The range test also keeps the value positive, and text that is no whole number, such as
        // "30s", is refused.
        if (!parseInt(v, seconds) || seconds < 1 || seconds > MostPrinterTimeoutSeconds) {
            report("printer-timeout is a number of seconds from 1 to " + std::to_string(MostPrinterTimeoutSeconds) +
                   " (ignored)");
            return;
        }
        s_.printerTimeout = std::chrono::seconds(seconds);
    }

    void sound(std::string_view v) {
        if (auto b = onOff(v)) s_.sound = *b;
        else report("sound is \"on\" or \"off\" (ignored)");
    }

    void today(std::string_view v) {
        std::string t = lower(v);
        if (t.empty() || t == "off" || t == "clock") {
            // Undoes a date pinned by an earlier line, so the system clock counts again.
            s_.today.reset();
            return;
        }
        if (auto m = parseMoment(v)) s_.today = m;
        else report("today is a date such as 2026-12-22 or 2026-12-22 10:30, 1986 to 2085 (ignored)");
    }

    Settings& s_;
    const SettingsEnvironment& env_;
    std::string source_;
    std::string base_;
    int line_ = 0;
    // Tells a file without store lines, which keeps the demo store silently, from one whose store
    // lines all failed, which is reported.
    bool storesGiven_ = false;
};

// Keeps the final slash: "/etc/kv" gives "/etc/". A bare file name gives an empty text, which
// loadSettings completes with the current folder.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SettingsEnvironment SettingsEnvironment::fromProcess() {
    SettingsEnvironment env;
    // This and the date stay optional, while the folders and the user fall back to empty text,
    // which the code below reads as not known.
    env.settingsFile = environmentValue("KV_SETTINGS");
    env.today = environmentValue("KV_TODAY");
    env.home = environmentValue("HOME").value_or("");
    // LOGNAME is the fallback when USER has no value.
    env.user = environmentValue("USER").value_or(environmentValue("LOGNAME").value_or(""));
    env.configHome = environmentValue("XDG_CONFIG_HOME").value_or("");
    env.dataHome = environmentValue("XDG_DATA_HOME").value_or("");
    env.programFolder = runningProgramFolder();
    return env;
}

std::string Settings::printerCodes() const {
    // With nothing to send afterwards the first part needs no padding. Otherwise it is filled to 3
    // so the second part starts at character 4: "AB" and "C" give A, B, a zero byte, C.
    if (printerAfter.empty()) return printerBefore;
    std::string before = printerBefore;
    before.resize(3, '\0');
    return before + printerAfter;
}

Settings defaultSettings(const SettingsEnvironment& env) {
    Settings s;
    // The first known folder wins: the data home, then .local/share under the home folder, then
    // the current folder.
    std::string dataHome = !env.dataHome.empty() ? withSlash(env.dataHome)
                           : !env.home.empty()   ? withSlash(env.home) + ".local/share/"
                                                 : std::string("./");
    s.dataFolder = dataHome + "kv/data/";
    s.programFolder = withSlash(env.programFolder);
    s.stores = {{"1", "DEMO GRILL", ""}};
    s.printer = {PrinterTarget::Kind::Folder, dataHome + "kv/printouts/"};
    s.removable = env.user.empty() ? std::string("/media/") : "/media/" + env.user + "/";
    return s;
}

Settings parseSettings(std::string_view text, const SettingsEnvironment& env, const std::string& source,
                       const std::string& baseFolder) {
    Settings s = defaultSettings(env);
    s.source = source;
    // The parser writes into s by reference, so values and messages are both in place when s is
    // returned.
    Parser(s, env, source, withSlash(baseFolder)).parse(text);
    return s;
}

Settings loadSettings(const SettingsEnvironment& env, FileSystem& files) {
    std::string path;
    // A variable that is set but empty counts as not set.
    bool named = env.settingsFile && !env.settingsFile->empty();
    if (named) {
        path = *env.settingsFile;
    } else {
        std::string config = !env.configHome.empty() ? withSlash(env.configHome)
                             : !env.home.empty()     ? withSlash(env.home) + ".config/"
                                                     : std::string();
        // The usual file is looked for first, so its absence passes without a message. A named
        // file is not tested here, so that a wrong name fails in the read below and is reported.
        if (!config.empty() && files.exists(config + "kv/settings")) path = config + "kv/settings";
    }
    Settings s = defaultSettings(env);
    if (!path.empty()) {
        try {
            std::string text = files.readAll(path);
            std::string base = folderOf(path);
            // A relative file path is completed with the current folder: "conf/kv" read from
            // /home/u gives the base "/home/u/conf/". Relative folders inside the file then come
            // out absolute.
            if (base.empty() || base.front() != '/') base = withSlash(currentFolder()) + base;
            // Reached after the read has succeeded; if it throws, s still holds the defaults and
            // the handler adds its message to them.
            s = parseSettings(text, env, path, base);
        } catch (const RunError& e) {
            s.messages.push_back("settings file " + path + " cannot be read (" + e.what() +
                                 "); the built-in settings serve");
        }
    }
    // Done after the file is read, so the environment's date replaces the file's. A bad one is
    // reported and leaves the file's date in force.
    if (env.today && !env.today->empty()) {
        if (auto m = parseMoment(*env.today)) s.today = m;
        else s.messages.push_back("KV_TODAY \"" + *env.today + "\" is not a date such as 2026-12-22 10:30 (ignored)");
    }
    return s;
}

std::optional<DateTime> parseMoment(std::string_view text) {
    text = trim(text);
    DateTime t;
    // Reads through the variable text, not a copy, so the positions count from wherever text
    // points at the time of the call.
    auto number = [&](std::size_t at, std::size_t width, int& out) {
        if (text.size() < at + width) return false;
        std::string_view part = text.substr(at, width);
        // parseInt alone would accept blanks and a minus sign, so " 5" or "-1" has to be stopped
        // here.
        if (!std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        return parseInt(part, out);
    };
    // The length is tested first, which makes the fixed positions 4 and 7 valid to read.
    if (text.size() < 10 || !number(0, 4, t.year) || text[4] != '-' || !number(5, 2, t.month) || text[7] != '-' ||
        !number(8, 2, t.day))
        return std::nullopt;
    if (t.year < 1986 || t.year > 2085 || !validDate(t.year, t.month, t.day)) return std::nullopt;
    std::string_view rest = trim(text.substr(10));
    if (rest.empty()) return t;
    std::string_view saved = text;
    // Points the number reader at the time, so its positions start at 0 again: in "10:30" the hour
    // is at 0 and the minute at 3.
    text = rest;
    bool timeOk = number(0, 2, t.hour) && text.size() >= 5 && text[2] == ':' && number(3, 2, t.minute);
    // Anything beyond HH:MM must be exactly the seconds: "10:30:05" has 8 characters and passes,
    // "10:30:5" has 7 and is refused. Seconds left out keep the value of a fresh DateTime.
    if (timeOk && text.size() > 5) timeOk = text.size() == 8 && text[5] == ':' && number(6, 2, t.second);
    text = saved;
    if (!timeOk || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

const std::vector<std::string_view>& settingsKeys() {
    // The views point at string literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> keys = {
        "data-folder", "program-folder", "store", "colour-normal", "colour-highlight", "colour-window",
        "colour-frame", "banner", "printer", "printer-codes-before", "printer-codes-after",
        "printer-timeout", "sound",
        "today", "removable-folder", "report-folder"};
    return keys;
}

}  // namespace kv
