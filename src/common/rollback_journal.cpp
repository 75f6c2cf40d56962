/*
 * Records what a save is about to overwrite, packs it into one checksummed byte string, and later
 * unpacks it to put the old bytes back. captureOriginal builds the entries that encodeJournal
 * writes out; recoverFolder reads them back through decodeJournal, hands them to rollBack and
 * removes the journal last. Encoder and decoder must agree on the order and width of every field,
 * so a change to one needs the same change in the other. Names are joined to the folder with
 * nothing between, so the folder string has to end in its separator.
 */
#include "common/rollback_journal.h"

#include <algorithm>

#include "platform/run_error.h"

namespace kv {
namespace {

constexpr std::string_view Magic = "KVJRNL01";

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Appends the low `size` bytes of the value, lowest first: 258 in two bytes becomes 2, then 1.
void put(std::string& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads the journal's fields in order; any read past the end marks the journal as not whole.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t number(int size) {
        if (!has(static_cast<std::size_t>(size))) return 0;
        std::uint64_t value = 0;
        // The cast to unsigned char comes first because a plain char may be signed, and a byte of
        // 0x80 or more would then set every higher bit.
        for (int i = 0; i < size; ++i) value |= std::uint64_t(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    std::string text(std::uint64_t size) {
        if (!has(size)) return {};
        std::string value(bytes_.substr(at_, static_cast<std::size_t>(size)));
        at_ += static_cast<std::size_t>(size);
        return value;
    }
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    // Compares with the bytes left instead of adding to the position, so a huge size read from the
    // file cannot overflow. One failed read keeps ok_ false, and later reads give 0 or empty text.
    bool has(std::uint64_t size) {
        if (!ok_ || size > bytes_.size() - at_) ok_ = false;
        return ok_;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// A journal names only files of its own folder: a name that reaches anywhere else makes
// the journal none of the suite's, so a file planted in the data folder cannot have a
// recovery write or remove files outside it.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The name an entry keeps for `path` in a journal of `folder`: the file's name in it.
std::string journalNameFor(const std::string& folder, const std::string& path) {
    // With folder "/d/", the path "/d/A.DAT" gives "A.DAT"; with "/d" the rest would be "/A.DAT",
    // which isPlainName refuses.
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0) {
        std::string name = path.substr(folder.size());
        if (isPlainName(name)) return name;
    }
    throw RunError(failure::IllegalFunctionCall, path + " is not a file of the data folder " + folder);
}

}  // namespace

std::string encodeJournal(const RollbackJournal& journal) {
    std::string out(Magic);
    put(out, journal.entries.size(), 4);
    for (const JournalEntry& e : journal.entries) {
        put(out, e.name.size(), 2);
        out += e.name;
        put(out, e.existed ? 1 : 0, 1);
        put(out, e.length, 8);
        put(out, e.regions.size(), 4);
        for (const JournalRegion& r : e.regions) {
            put(out, r.offset, 8);
            put(out, r.bytes.size(), 4);
            out += r.bytes;
        }
    }
    // The hash is worked out before put appends anything, so it covers all bytes but its own
    // eight.
    put(out, fnv1a(out), 8);
    return out;
}

std::optional<RollbackJournal> decodeJournal(std::string_view bytes) {
    // The 12 is the file count (4) plus the check (8). The size test also keeps the subtraction of
    // 8 below from wrapping.
    if (bytes.size() < Magic.size() + 12 || bytes.substr(0, Magic.size()) != Magic) return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader check(bytes.substr(body.size()));
    if (check.number(8) != fnv1a(body)) return std::nullopt;
    Reader in(body.substr(Magic.size()));
    RollbackJournal journal;
    std::uint64_t files = in.number(4);
    // Testing ok() as well stops a large count from looping on after the bytes have run out.
    for (std::uint64_t f = 0; f < files && in.ok(); ++f) {
        JournalEntry e;
        e.name = in.text(in.number(2));
        if (!isPlainName(e.name)) return std::nullopt;
        e.existed = in.number(1) != 0;
        e.length = in.number(8);
        std::uint64_t regions = in.number(4);
        for (std::uint64_t r = 0; r < regions && in.ok(); ++r) {
            JournalRegion region;
            region.offset = in.number(8);
            region.bytes = in.text(in.number(4));
            e.regions.push_back(std::move(region));
        }
        journal.entries.push_back(std::move(e));
    }
    // Bytes left over after the last entry also make the journal invalid, even when the check
    // matches.
    if (!in.ok() || !in.atEnd()) return std::nullopt;
    return journal;
}

JournalEntry captureOriginal(FileSystem& files, const std::string& folder, const std::string& path,
                             const std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
    JournalEntry entry;
    entry.name = journalNameFor(folder, path);
    if (!files.exists(path)) {
        entry.existed = false;
        return entry;
    }
    auto file = files.open(path, OpenMode::ReadOnly);
    entry.length = file->size();
    std::vector<std::pair<std::uint64_t, std::uint64_t>> sorted = ranges;
    std::sort(sorted.begin(), sorted.end());
    // Sorted ranges that overlap or touch become one: (0,10), (10,5) and (20,4) give [0,15) and
    // [20,24), and a file of 22 bytes cuts the second to [20,22). The inner loop moves `i` on, so
    // this one has no step of its own.
    for (std::size_t i = 0; i < sorted.size();) {
        std::uint64_t from = sorted[i].first, to = sorted[i].first + sorted[i].second;
        for (++i; i < sorted.size() && sorted[i].first <= to; ++i) to = std::max(to, sorted[i].first + sorted[i].second);
        // Only what the file has: bytes past its end are undone by cutting it back.
        to = std::min(to, entry.length);
        // Nothing to keep for an empty range or one that starts at or past the file's end.
        if (from >= to) continue;
        entry.regions.push_back(JournalRegion{from, file->readAt(from, static_cast<std::size_t>(to - from))});
    }
    return entry;
}

void rollBack(FileSystem& files, const std::string& folder, const RollbackJournal& journal) {
    for (const JournalEntry& e : journal.entries) {
        std::string path = folder + e.name;
        if (!e.existed) {
            // Only a file the save made is taken away, never a folder in its place.
            if (files.exists(path)) files.remove(path);
            continue;
        }
        auto file = files.open(path, OpenMode::ReadWrite);
        // Old bytes go to fixed offsets, so a rollback that was interrupted can be run again from
        // the start with the same result.
        for (const JournalRegion& r : e.regions) file->writeAt(r.offset, r.bytes);
        // Drops what the save appended: a file of 100 bytes that grew to 140 is cut back to 100.
        if (file->size() != e.length) file->truncate(e.length);
        file->sync();
    }
    files.syncFolder(folder);
}

std::optional<std::vector<std::string>> recoverFolder(FileSystem& files, const std::string& folder) {
    const std::string path = folder + JournalName;
    if (!files.exists(path)) return std::nullopt;
    std::optional<RollbackJournal> journal = decodeJournal(files.readAll(path));
    std::vector<std::string> undone;
    if (journal) {
        rollBack(files, folder, *journal);
        for (const JournalEntry& e : journal->entries) undone.push_back(e.name);
    }
    // Reached only when rollBack did not raise; otherwise the journal stays and the next recovery
    // can try again.
    files.remove(path);
    files.syncFolder(folder);
    return undone;
}

}  // namespace kv
