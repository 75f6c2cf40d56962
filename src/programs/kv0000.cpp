// KV0000: the main menu, the suite's entry point.
#include "common/program_main.h"
#include "outside/main_menu.h"
#include "platform/file_system.h"

int main(int argc, char** argv) {
    kv::PosixFileSystem files;
    kv::MainMenu menu(kv::loadSettings(kv::SettingsEnvironment::fromProcess(), files));
    return kv::programMain(argc, argv, menu);
}
