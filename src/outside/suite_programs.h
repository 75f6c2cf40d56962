// The suite as the programs around it see it: the ten programs with their roles, and the
// functions the main menu offers (program, function number, name, hot key). The menu,
// the launcher and the version list all read these tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct SuiteProgram {
    std::string_view name;  // "KV0603"
    std::string_view role;  // "recipe maintenance"
};

// The ten programs, in the order of the launcher's version list.
const std::vector<SuiteProgram>& suitePrograms();

struct MenuFunction {
    char key;                // the hot key on the menu (a capital letter)
    std::string_view group;  // the heading it stands under
    std::string_view title;  // its name on the menu
    std::string_view program;
    int request;             // the RequestCode it is started with
    std::string_view help;   // one line about it
};

// Every function of the ten programs that the menu offers, in menu order.
const std::vector<MenuFunction>& menuFunctions();

// The menu function of `program` (case ignored) and `request`, or of `program` alone when
// it has only one; nullptr when there is none.
const MenuFunction* findMenuFunction(std::string_view program, int request);
// True when the menu offers `program` (case ignored).
bool isMenuProgram(std::string_view program);
// The program's name as the tables spell it ("kv0603" gives "KV0603"); "" when unknown.
std::string canonicalProgramName(std::string_view program);

// Slots of the block that only the programs around the suite use.
namespace slots {
// The path the version poll program writes the polled version to, instead of showing it.
inline constexpr const char* VersionReply = "VersionPoll";
// Set by the launcher's direct start ("KV0603 3"): the menu ends the suite when it sees it.
inline constexpr const char* DirectStart = "DirectStart";
// The hot key of the menu entry started last: the bar comes back to it.
inline constexpr const char* MenuChoice = "MenuChoice";
// Set once the menu has shown what is wrong with the settings.
inline constexpr const char* SettingsNoted = "SettingsNoted";
// Set once the menu has looked whether the data folder is missing or holds no store files.
inline constexpr const char* DataFolderNoted = "DataFolderNoted";
}  // namespace slots

}  // namespace kv
