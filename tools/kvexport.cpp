// kvexport FILE [--as NAME]      exports a store or recipe file as CSV on standard output
// kvexport check FOLDER [STORE]  checks a data folder's files (lengths and references)
//
// Read only: no file is created or changed. The kind of a file is found from its name,
// case ignored ("KVDITEM.1", "kvdrecp.12", "KVDITEM.$$$", "kvdfinv"); --as NAME reads a file
// under another name (a copy "ITEMS.BAK" with --as KVDITEM). A financial year table is
// exported with the store's own labels of its figures when "KVDDFINA." + store lies beside it.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "common/store_lock.h"
#include "platform/file_system.h"
#include "platform/run_error.h"
#include "store/record_file.h"
#include "store/store_files.h"
#include "tools/lib/csv_export.h"
#include "tools/lib/store_check.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: kvexport FILE [--as NAME]\n"
                 "       kvexport check FOLDER [STORE]\n");
    return 2;
}

std::pair<std::string, std::string> splitPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The store's own labels of the financial figures, from the description file beside a
// financial year or summary file, if there is one.
kv::FieldLabels labelsBeside(kv::FileSystem& files, const std::string& path, const kv::StoreFileInfo& kind) {
    if (kind.kind != kv::StoreFileKind::Financial && kind.kind != kv::StoreFileKind::Summary) return {};
    auto [folder, name] = splitPath(path);
    auto dot = name.find('.');
    std::string descriptions = folder + "KVDDFINA." + (dot == std::string::npos ? "" : name.substr(dot + 1));
    descriptions = kv::nameOnDisk(descriptions);
    if (!files.exists(descriptions)) return {};
    return kv::financialLabels(files.readAll(descriptions));
}

int exportFile(const std::string& path, const std::string& as) {
    const kv::StoreFileInfo* kind = kv::storeFileKindOf(as.empty() ? splitPath(path).second : as);
    if (!kind) {
        std::fprintf(stderr, "kvexport: %s is not a store or recipe file that this tool knows (try --as NAME)\n",
                     path.c_str());
        return 2;
    }
    kv::PosixFileSystem files;
    // An export never reads half of a save, and makes nothing in the folder.
    auto reading = kv::holdReadingLock(files, splitPath(path).first, false);
    kv::RecordFile file(files, path, kind->layout->recordLength(), kv::RecordAccess::ReadOnly);
    kv::exportCsv(file, *kind, std::cout, labelsBeside(files, path, *kind));
    std::cout.flush();
    if (file.hasPartialRecord()) {
        std::fprintf(stderr, "kvexport: %s: %llu bytes after record %d are not a whole record and are not exported\n",
                     path.c_str(),
                     static_cast<unsigned long long>(file.sizeInBytes() % std::uint64_t(file.recordLength())),
                     file.count());
    }
    return std::cout ? 0 : 1;
}

int check(std::string folder, const std::string& store) {
    kv::PosixFileSystem files;
    if (!files.isFolder(folder)) {
        std::fprintf(stderr, "kvexport: %s is not a folder\n", folder.c_str());
        return 2;
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    auto reading = kv::holdReadingLock(files, folder, false);
    std::vector<std::string> problems = kv::checkStoreFolder(files, folder, store);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (problems.empty()) {
        std::printf("No problems found.\n");
        return 0;
    }
    std::printf("%zu problem%s found.\n", problems.size(), problems.size() == 1 ? "" : "s");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "check") {
            if (args.size() < 2 || args.size() > 3) return usage();
            return check(args[1], args.size() == 3 ? args[2] : "");
        }
        if (args.size() == 1) return exportFile(args[0], "");
        if (args.size() == 3 && args[1] == "--as") return exportFile(args[0], args[2]);
        return usage();
    } catch (const kv::RunError& e) {
        std::fprintf(stderr, "kvexport: %s (error %d)\n", e.what(), e.code());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvexport: %s\n", e.what());
        return 1;
    }
}
