// The suite's settings: a plain text file of "key = value" lines that tells the main menu
// where the data and the programs are, which stores there are, the colours, the banner,
// the printer and its codes, the sound, a pinned date and the removable medium. A setting
// left out keeps its default (the demo store's); an unknown key or a bad value is
// reported with its line number and otherwise ignored, never fatal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/printer_target.h"
#include "platform/printer_timeout.h"

namespace kv {

// The longest printer timeout a setting may ask for, in seconds (an hour).
inline constexpr int MostPrinterTimeoutSeconds = 3600;

struct StoreEntry {
    std::string number;   // the store number as text: the extension of its data files
    std::string name;     // shown in the programs' titles
    std::string options;  // the store option text, handed on as it stands
    friend bool operator==(const StoreEntry&, const StoreEntry&) = default;
};

struct ColourPair {
    int fg = 7;
    int bg = 0;
    friend bool operator==(const ColourPair&, const ColourPair&) = default;
};

enum class Banner { Product, Company };

// What the settings come from, read once from the process (or made up by a test).
struct SettingsEnvironment {
    std::optional<std::string> settingsFile;  // KV_SETTINGS
    std::optional<std::string> today;         // KV_TODAY: overrides the "today" setting
    std::string home;                         // HOME
    std::string user;                         // USER
    std::string configHome;                   // XDG_CONFIG_HOME (empty: HOME/.config)
    std::string dataHome;                     // XDG_DATA_HOME (empty: HOME/.local/share)
    std::string programFolder;                // the folder of the running binary

    static SettingsEnvironment fromProcess();
};

struct Settings {
    std::string source;         // the file read; empty for the built-in defaults
    std::string dataFolder;     // ends in "/"
    std::string programFolder;  // ends in "/"
    std::vector<StoreEntry> stores;  // never empty
    ColourPair normal{7, 1};
    ColourPair highlight{1, 7};
    ColourPair window{0, 0};
    ColourPair frame{0, 0};
    Banner banner = Banner::Product;
    std::string printerBefore;  // at most 3 characters, sent before a report
    std::string printerAfter;   // at most 3 characters, sent after it
    PrinterTarget printer;
    // How long a device or print command may take no bytes, or a command not end, before
    // the printer counts as not ready.
    std::chrono::milliseconds printerTimeout = DefaultPrinterTimeout;
    bool sound = true;
    std::optional<DateTime> today;  // a pinned date and time; nothing: the system clock
    std::string removable;          // ends in "/"
    // A folder outside the data folder where comma-separated reports may also be written
    // (ends in "/"); empty: only inside the data folder.
    std::string reportFolder;
    // What was wrong with the settings, one line each ("FILE, line 7: ...").
    std::vector<std::string> messages;

    // The folder the report import reads the removable medium from, ending in "/".
    std::string removableFolder() const { return removable; }
    // `PrinterCodes` of the block: characters 1-3 before a report, 4-6 after it; a
    // shorter "before" text is padded with code 0, which is not sent (printer_codes.h).
    std::string printerCodes() const;
};

// The built-in defaults: the demo store, its data and printout folders under the user's
// data folder, the programs beside the running binary.
Settings defaultSettings(const SettingsEnvironment& env);

// Reads settings text over the defaults. `source` names the text in messages; relative
// paths are taken from `baseFolder` (the settings file's folder, ending in "/").
Settings parseSettings(std::string_view text, const SettingsEnvironment& env,
                       const std::string& source, const std::string& baseFolder);

// Finds and reads the settings: the file named by KV_SETTINGS, else the user's
// kv/settings under the configuration folder when it exists, else the defaults. A named
// file that cannot be read is reported in `messages` and the defaults serve. KV_TODAY,
// when set, pins the date over the file's "today".
Settings loadSettings(const SettingsEnvironment& env, FileSystem& files);

// Reads a pinned moment: "YYYY-MM-DD", "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", a real
// calendar date of the years 1986 to 2085 (the years two-digit dates can name).
std::optional<DateTime> parseMoment(std::string_view text);

// The keys the settings file knows, in the order the README documents them.
const std::vector<std::string_view>& settingsKeys();

}  // namespace kv
