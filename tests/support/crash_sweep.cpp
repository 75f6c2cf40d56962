#include "support/crash_sweep.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "common/rollback_journal.h"

#if defined(__SANITIZE_ADDRESS__)
#define KV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef KV_ADDRESS_SANITIZER
extern "C" void __sanitizer_purge_allocator();
#endif

namespace kv::testing {
namespace {

// Every file of the folder with its content: what a restore puts back.
using FolderImage = std::map<std::string, std::string>;

FolderImage imageOf(PosixFileSystem& files, const std::string& folder) {
    FolderImage image;
    for (const std::string& name : files.listFiles(folder)) image[name] = files.readAll(folder + name);
    return image;
}

// Only the files that differ are written, and over their old bytes (see overwriteFile):
// the sweep restores the folder thousands of times.
void restore(PosixFileSystem& files, const std::string& folder, const FolderImage& image) {
    for (const std::string& name : files.listFiles(folder))
        if (!image.count(name)) files.remove(folder + name);
    for (const auto& [name, bytes] : image) {
        const std::string path = folder + name;
        if (files.exists(path) && files.readAll(path) == bytes) continue;
        overwriteFile(files, path, bytes);
    }
}

enum class ChildEnd { Completed, Crashed, Failed };

// Under AddressSanitizer the freed memory it holds back (to catch late uses of it) is
// copied by every fork, and the sweep forks thousands of times: what it holds is given
// back before each stopping point, or each fork costs more than the one before.
void giveBackFreedMemory() {
#ifdef KV_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#endif
}

ChildEnd inChild(const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid < 0) return ChildEnd::Failed;
    if (pid == 0) {
        try {
            work();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (!WIFEXITED(status)) return ChildEnd::Failed;
    if (WEXITSTATUS(status) == 0) return ChildEnd::Completed;
    return WEXITSTATUS(status) == CrashedStatus ? ChildEnd::Crashed : ChildEnd::Failed;
}

// A generous bound on the operations of one save or recovery, so that a save that never
// ends does not hold the sweep for ever.
constexpr int MostOperations = 100000;

void losing(FaultyFileSystem& files, PowerLoss loss) {
    if (loss == PowerLoss::UnsyncedWrites) files.dropUnsyncedAtCrash();
    if (loss == PowerLoss::UnsyncedJournal) {
        files.dropUnsyncedAtCrash(true, [](const std::string& path) {
            return path.size() < std::string_view(JournalName).size() ||
                   path.compare(path.size() - std::string_view(JournalName).size(), std::string::npos, JournalName) != 0;
        });
    }
}

// The recovery of the next program start, checked at once: what it syncs only needs to be
// in the files, not on the disk, so the syncs are left to the model and the sweep does not
// wait for the disk a thousand times.
void recoverWithoutSyncs(const std::string& folder) {
    FaultyFileSystem files;
    recoverFolder(files, folder);
}

}  // namespace

FilesSnapshot snapshotFiles(const std::string& folder, const std::vector<std::string>& names) {
    PosixFileSystem files;
    FilesSnapshot snapshot;
    for (const std::string& name : names) {
        snapshot[name] = files.exists(folder + name) ? std::optional(files.readAll(folder + name)) : std::nullopt;
    }
    return snapshot;
}

const char* describe(PowerLoss loss) {
    switch (loss) {
    case PowerLoss::None: return "the process stopped";
    case PowerLoss::UnsyncedWrites: return "unsynced writes lost";
    case PowerLoss::UnsyncedJournal: return "the journal's unsynced writes lost";
    }
    return "";
}

SweepOutcome crashSweep(const SweepSubject& subject, PowerLoss loss) {
    PosixFileSystem real;
    SweepOutcome outcome;
    const std::string& folder = subject.folder;
    const FolderImage start = imageOf(real, folder);
    const FilesSnapshot before = snapshotFiles(folder, subject.files);

    auto runSave = [&](std::optional<int> stopAt) {
        return inChild([&] {
            FaultyFileSystem files;
            if (stopAt) files.crashAt(*stopAt);
            losing(files, loss);
            subject.save(files);
        });
    };
    if (runSave(std::nullopt) != ChildEnd::Completed) {
        outcome.faults.push_back("the save does not complete without a fault");
        restore(real, folder, start);
        return outcome;
    }
    const FilesSnapshot after = snapshotFiles(folder, subject.files);
    if (before == after) outcome.faults.push_back("the save changes none of the files");

    auto check = [&](const std::string& where) {
        if (real.exists(folder + JournalName)) outcome.faults.push_back(where + ": a journal is left after recovery");
        FilesSnapshot now = snapshotFiles(folder, subject.files);
        if (now != before && now != after) outcome.faults.push_back(where + ": the files are neither before nor after");
    };

    for (int n = 1; n < MostOperations; ++n) {
        giveBackFreedMemory();
        restore(real, folder, start);
        ChildEnd end = runSave(n);
        if (end == ChildEnd::Completed) {
            check("completed at " + std::to_string(n));
            break;
        }
        if (end == ChildEnd::Failed) {
            outcome.faults.push_back("stop " + std::to_string(n) + ": the save failed instead");
            continue;
        }
        ++outcome.stops;
        const FolderImage crashed = imageOf(real, folder);
        for (int m = 1; m < MostOperations; ++m) {
            restore(real, folder, crashed);
            ChildEnd recovery = inChild([&] {
                FaultyFileSystem files;
                files.crashAt(m);
                losing(files, loss);
                recoverFolder(files, folder);
            });
            if (recovery != ChildEnd::Crashed) break;
            ++outcome.recoveryStops;
            recoverWithoutSyncs(folder);
            check("stop " + std::to_string(n) + ", recovery stopped at " + std::to_string(m));
        }
        restore(real, folder, crashed);
        recoverWithoutSyncs(folder);
        check("stop " + std::to_string(n));
    }
    restore(real, folder, start);
    return outcome;
}

}  // namespace kv::testing
