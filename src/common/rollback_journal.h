// The store's rollback journal, "KVSTORE.JNL" in the data folder: the original bytes and
// lengths of everything one save is about to change. It is written and made durable
// before the first change; the save is done when it is removed. A journal still there
// when a program opens the store belongs to a save that was cut short, and putting its
// bytes back undoes that save whole. A journal that is not whole (cut short while it was
// written) was never followed by a change and is simply removed.
//
// Layout, numbers little-endian:
//   "KVJRNL01"                       8 bytes
//   file count                       4 bytes
//   per file: name length (2), name  the file's name inside the folder (no "/")
//             existed (1)            0 when the save makes the file
//             length (8)             the file's length before the save
//             region count (4), per region: offset (8), byte count (4), the bytes
//   check (8)                        FNV-1a of every byte before it
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kv {

inline constexpr const char* JournalName = "KVSTORE.JNL";

struct JournalRegion {
    std::uint64_t offset = 0;
    std::string bytes;  // as they were before the save
};

struct JournalEntry {
    std::string name;
    bool existed = true;
    std::uint64_t length = 0;
    std::vector<JournalRegion> regions;
};

struct RollbackJournal {
    std::vector<JournalEntry> entries;
};

std::string encodeJournal(const RollbackJournal& journal);
// The journal in `bytes`; nothing when it is not a whole journal.
std::optional<RollbackJournal> decodeJournal(std::string_view bytes);

// The entry for the file at `path`, which lies in `folder`: what it holds now in the byte
// ranges [offset, offset + size) about to be written (ranges that touch are taken as
// one), and its length. A missing file is noted as one the save makes. The entry keeps
// the file's name in the folder; a file of another folder raises RunError 5 (a save
// changes one folder's files).
JournalEntry captureOriginal(FileSystem& files, const std::string& folder, const std::string& path,
                             const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges);

// Puts every file of the journal back as it was and makes it durable. Raises RunError.
void rollBack(FileSystem& files, const std::string& folder, const RollbackJournal& journal);

// Undoes the save a journal in `folder` was left by, then removes the journal. Returns
// the names of the files put back, or nothing when there was no journal (a journal that
// was not whole is removed and gives an empty list). The caller holds the store so that
// no save is landing meanwhile. Raises RunError when the files cannot be put back.
std::optional<std::vector<std::string>> recoverFolder(FileSystem& files, const std::string& folder);

}  // namespace kv
