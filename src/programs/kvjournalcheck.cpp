// kvjournalcheck FILE TEXT: leaves FILE as a save cut short after its writes would: the
// rollback journal of its data folder holds FILE's present bytes, then TEXT is written
// over FILE's start. The next program of the suite that opens the store must undo it.
// A check for the end-to-end tests; not installed.
#include <cstdio>
#include <exception>

#include "common/rollback_journal.h"
#include "platform/file_system.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvjournalcheck FILE TEXT\n");
        return 2;
    }
    try {
        kv::PosixFileSystem files;
        std::string path = argv[1], text = argv[2];
        auto slash = path.find_last_of('/');
        std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        kv::RollbackJournal journal;
        journal.entries.push_back(kv::captureOriginal(files, folder, path, {{0, text.size()}}));
        auto out = files.open(folder + kv::JournalName, kv::OpenMode::Create);
        out->writeAt(0, kv::encodeJournal(journal));
        out->sync();
        files.open(path, kv::OpenMode::ReadWrite)->writeAt(0, text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvjournalcheck: %s\n", e.what());
        return 1;
    }
    return 0;
}
