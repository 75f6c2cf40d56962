// The crash sweep: a save is run in a child process that is stopped at its first file
// operation, then its second, and so on until the save runs to its end; after each stop
// the store is recovered as the next program start would recover it, and the files must
// be byte for byte as before the save or as after it, never a mix. The recovery itself is
// stopped at every one of its operations too and recovered again. The stop may be a power
// loss: what was not synced is lost first.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/faulty_file_system.h"

namespace kv::testing {

struct SweepSubject {
    std::string folder;               // the data folder, ending in "/"
    std::vector<std::string> files;   // the names inside it that the save may change
    // Runs the save through `files` (in a child process: it may end the process).
    std::function<void(FaultyFileSystem& files)> save;
};

struct SweepOutcome {
    int stops = 0;           // stopping points of the save (its operations)
    int recoveryStops = 0;   // stopping points of recoveries, over all of them
    // One line per fault: the stopping point and what the files were.
    std::vector<std::string> faults;
};

// The content of each named file of the folder (nothing for a missing one).
using FilesSnapshot = std::map<std::string, std::optional<std::string>>;
FilesSnapshot snapshotFiles(const std::string& folder, const std::vector<std::string>& names);

// What the stop loses.
enum class PowerLoss {
    None,            // the process dies, the system keeps every write
    UnsyncedWrites,  // every write not synced is lost
    UnsyncedJournal, // only the journal's unsynced writes are lost, the data files keep theirs
};
inline constexpr PowerLoss EveryPowerLoss[] = {PowerLoss::None, PowerLoss::UnsyncedWrites, PowerLoss::UnsyncedJournal};
const char* describe(PowerLoss loss);

// Runs the sweep. The folder is left as it was before the save.
SweepOutcome crashSweep(const SweepSubject& subject, PowerLoss loss);

}  // namespace kv::testing
