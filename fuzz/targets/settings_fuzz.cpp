// The settings parser over any text, and the pinned moment it reads for "today".
#include "common/settings.h"
#include "fuzz/targets/fuzz_check.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::bytesOf(data, size);
    SettingsEnvironment env;
    env.home = "/home/cook";
    env.user = "cook";
    env.programFolder = "/opt/kv/";
    Settings settings = parseSettings(text, env, "fuzz", "/etc/kv/");
    fuzz::require(!settings.stores.empty(), "the settings name at least one store");
    fuzz::require(!settings.dataFolder.empty() && settings.dataFolder.back() == '/', "the data folder ends in /");
    settings.printerCodes();
    parseMoment(text);
    return 0;
}
