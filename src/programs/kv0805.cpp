// KV0805: report library maintenance.
#include "common/program_main.h"
#include "common/settings.h"
#include "platform/file_system.h"
#include "reports/library/report_library.h"

int main(int argc, char** argv) {
    kv::PosixFileSystem files;
    // Only the removable folder goes to the library; the loaded settings are a temporary that ends
    // with this statement.
    kv::ReportLibrary library(kv::loadSettings(kv::SettingsEnvironment::fromProcess(), files).removableFolder());
    return kv::programMain(argc, argv, library);
}
