// kvdemo FOLDER [STORE] [--date YYYY-MM-DD] [--force] [--compiled]
//
// Writes the demo store (a grill; store 1 unless STORE is given) into FOLDER, creating the
// folder when needed. The current business day is the day before the date (today's date
// from the clock unless --date pins it). A store that already has files in FOLDER is left
// alone unless --force is given, so that running it again never wipes a store in use; the
// report templates, which belong to no store, are written only where they are missing
// (or with --force). With --compiled the demo reports are also compiled, as the report
// writer compiles them, and the report list is rebuilt, so that they can be run at once.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/dates.h"
#include "common/store_lock.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "store/record_file.h"
#include "store/store_files.h"
#include "store/store_transaction.h"
#include "reports/compiler/compiled_report.h"
#include "reports/editor/template_file.h"
#include "reports/library/report_directory.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/demo_store.h"
#include "tools/lib/financial_year.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: kvdemo FOLDER [STORE] [--date YYYY-MM-DD] [--force] [--compiled]\n");
    return 2;
}

bool parseDate(const std::string& text, kv::DateTime& date) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return false;
    if (y < 1901 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    // A day the month does not have ("2026-02-31") is refused, not carried into March.
    char given[9];
    std::snprintf(given, sizeof given, "%04d%02d%02d", y, m, d);
    if (kv::yearMonthDay(kv::daySerial(y, m, d)) != given) return false;
    date = kv::DateTime{y, m, d, 12, 0, 0};
    return true;
}

bool makeFolders(const std::string& folder) {
    std::string path;
    for (std::size_t i = 0; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            if (!path.empty() && ::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < folder.size()) path += folder[i];
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    kv::DateTime today = kv::SystemClock().now();
    bool force = false;
    bool compiled = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--force") {
            force = true;
        } else if (arg == "--compiled") {
            compiled = true;
        } else if (arg == "--date" && i + 1 < argc) {
            if (!parseDate(argv[++i], today)) return usage();
        } else if (arg.rfind("--", 0) == 0) {
            return usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2 || positional[0].empty()) return usage();
    std::string folder = positional[0];
    if (folder.back() != '/') folder += '/';
    const std::string store = positional.size() == 2 ? positional[1] : "1";
    try {
        if (!makeFolders(folder)) {
            std::fprintf(stderr, "kvdemo: cannot make the folder %s\n", folder.c_str());
            return 1;
        }
        kv::PosixFileSystem files;
        kv::DemoStore demo = kv::buildDemoStore(today);
        auto content = kv::demoStoreFiles(demo, store);
        if (!force) {
            for (const auto& [name, bytes] : content) {
                if (kv::storeFileKindOf(name) && files.exists(folder + name)) {
                    std::printf("Store %s already has files in %s (%s); nothing written. Use --force to replace them.\n",
                                store.c_str(), folder.c_str(), name.c_str());
                    return 0;
                }
            }
        }
        // The store is written whole or not at all, and not while a program changes it.
        std::unique_ptr<kv::FileLock> lock = files.lock(folder + kv::StoreLockName, kv::LockKind::Exclusive,
                                                         kv::LockWait::No);
        if (!lock) {
            std::printf("The store in %s is being changed by a program of the suite; nothing written.\n",
                        folder.c_str());
            return 1;
        }
        kv::StoreTransaction save(files, folder);
        std::vector<std::string> written;
        for (const auto& [name, bytes] : content) {
            // The report templates belong to no store: another store of the folder may use
            // them and the operator may have changed them, so only --force replaces them.
            if (!force && !kv::storeFileKindOf(name) && files.exists(folder + name)) continue;
            save.replaceContent(kv::nameOnDisk(folder + name), bytes);
            written.push_back(folder + name + "\t" + std::to_string(bytes.size()) + " bytes");
        }
        save.commit();
        for (const std::string& line : written) std::printf("%s\n", line.c_str());
        if (compiled) {
            for (const kv::DemoReport& r : kv::demoReports(folder)) {
                kv::ReportTemplate loaded;
                if (kv::loadTemplate(files, kv::templateFileName(folder, r.name), loaded) != kv::TemplateLoad::Loaded)
                    continue;
                kv::saveContent(files, kv::compiledReportFileName(folder, r.name),
                                kv::compiledReportText(kv::compiledReportLines(loaded, kv::storeDictionary(), "")));
            }
            kv::rebuildReportDirectory(files, folder);
            std::printf("%srptdir\tthe demo reports compiled and listed\n", folder.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvdemo: %s\n", e.what());
        return 1;
    }
    return 0;
}
