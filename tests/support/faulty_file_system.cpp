/*
 * Writes, truncations, syncs, removals and renames first go through operation(), which counts them
 * and may raise an error or end the process; only then does the real file system act. Writes also
 * pass beforeWrite(), which keeps its own count and may shorten them. Meanwhile synced_ holds file
 * contents as last synced, and current_ and durable_ map paths to entries in it: as the names
 * stand now, and as the last folder sync left them. A crash with power loss rebuilds the disk from
 * durable_.
 */
#include "support/faulty_file_system.h"

#include <unistd.h>

#include <algorithm>

#include "platform/run_error.h"

namespace kv::testing {
namespace {

class FaultyFile : public File {
public:
    FaultyFile(FaultyFileSystem& owner, std::unique_ptr<File> real, std::string path)
        : owner_(owner), real_(std::move(real)), path_(std::move(path)) {}

    std::uint64_t size() const override { return real_->size(); }
    std::string readAt(std::uint64_t offset, std::size_t count) const override {
        return real_->readAt(offset, count);
    }
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        // Counted before beforeWrite() runs, because the full-disk check there compares
        // operations_, which must already include this write.
        owner_.operation(FileOperation::Write, path_);
        std::size_t allowed = owner_.beforeWrite(*real_, offset, bytes.size());
        real_->writeAt(offset, bytes.substr(0, allowed));
        if (allowed < bytes.size()) owner_.diskFull();
    }
    void append(std::string_view bytes) override { writeAt(real_->size(), bytes); }
    void truncate(std::uint64_t length) override {
        owner_.operation(FileOperation::Truncate, path_);
        real_->truncate(length);
    }
    void sync() override {
        // The disk is not asked: what a sync keeps is modelled here, and a test needs no
        // real flush.
        owner_.operation(FileOperation::Sync, path_);
        owner_.synced(path_);
    }

private:
    FaultyFileSystem& owner_;
    std::unique_ptr<File> real_;
    std::string path_;
};

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void overwriteFile(FileSystem& files, const std::string& path, std::string_view bytes) {
    auto file = files.open(path, OpenMode::ReadWrite);
    file->writeAt(0, bytes);
    // A write from 0 never shortens a file: 4 bytes over 10 leave 10, so the old tail is cut off,
    // while 10 over 4 need no cut.
    if (file->size() != bytes.size()) file->truncate(bytes.size());
}

void FaultyFileSystem::failAt(int n, int code, bool fromThenOn, unsigned kinds) {
    failure_ = Failure{n, code, fromThenOn, kinds};
    failureSeen_ = false;
}

void FaultyFileSystem::heal() {
    failure_.reset();
    fullFrom_.reset();
    crashAt_.reset();
    refuse_.reset();
    capacity_.reset();
    truncation_.reset();
}

void FaultyFileSystem::operation(FileOperation kind, const std::string& path) {
    ++operations_;
    if (!real_.isFolder(path)) track(path);
    if (crashAt_ && *crashAt_ == operations_) crash();
    // The first matching operation numbered n or later fails: with n = 3 and a mask of syncs only,
    // a write at 3 passes and a sync at 4 fails.
    if (failure_ && operations_ >= failure_->n && (failure_->kinds & static_cast<unsigned>(kind)) != 0 &&
        (failure_->fromThenOn || !failureSeen_)) {
        failureSeen_ = true;
        throw RunError(failure_->code, "operation " + std::to_string(operations_) + " on " + path + " failed");
    }
}

std::size_t FaultyFileSystem::beforeWrite(File& file, std::uint64_t offset, std::size_t size) {
    ++writes_;
    if (refuse_ && refuse_->n == writes_) {
        throw RunError(refuse_->code, "write " + std::to_string(writes_) + " refused");
    }
    if (truncation_ && truncation_->n == writes_) file.truncate(std::min(truncation_->length, file.size()));
    if (fullFrom_ && operations_ >= *fullFrom_ && offset + size > file.size()) {
        throw RunError(failure::DiskFull, "disk full");
    }
    if (!capacity_) return size;
    // With 10 bytes left, a write of 8 passes whole and leaves 2; a following write of 5 stores 2,
    // and writeAt() then raises the error.
    std::size_t allowed = static_cast<std::size_t>(std::min<std::uint64_t>(*capacity_, size));
    *capacity_ -= allowed;
    return allowed;
}

void FaultyFileSystem::diskFull() { throw RunError(failure::DiskFull, "disk full"); }

void FaultyFileSystem::track(const std::string& path) {
    // Only the first sight of a path is recorded, and what the disk holds then counts as durable,
    // so this must run before the file is changed.
    if (current_.count(path)) return;
    std::optional<std::size_t> node;
    if (real_.exists(path)) {
        synced_.push_back(real_.readAll(path));
        node = synced_.size() - 1;
    }
    current_[path] = node;
    durable_[path] = node;
}

void FaultyFileSystem::made(const std::string& path) {
    track(path);
    if (!current_[path]) {
        // A removed name gets a new entry when made again, because durable_ may still point to the
        // old content, which a power loss must bring back.
        synced_.emplace_back();
        current_[path] = synced_.size() - 1;
    }
}

void FaultyFileSystem::synced(const std::string& path) {
    if (auto it = current_.find(path); it != current_.end() && it->second) synced_[*it->second] = real_.readAll(path);
}

std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenMode mode) {
    std::string real = real_.resolve(path);
    track(real);
    auto file = real_.open(real, mode);
    if (mode != OpenMode::ReadOnly) made(real);
    return std::make_unique<FaultyFile>(*this, std::move(file), real);
}

void FaultyFileSystem::remove(const std::string& path) {
    std::string real = real_.resolve(path);
    operation(FileOperation::Remove, real);
    real_.remove(real);
    current_[real] = std::nullopt;
}

void FaultyFileSystem::syncFolder(const std::string& folder) {
    operation(FileOperation::Sync, folder);
    for (auto& [path, node] : current_) {
        // Only the name becomes durable here: a file made but never synced itself comes back empty
        // after a power loss. The comparison needs `folder` to end in "/".
        if (folderOf(path) == folder) durable_[path] = node;
    }
}

void FaultyFileSystem::replaceContent(const std::string& path, std::string_view bytes) {
    // Written beside the file through the faults, then renamed over it, so a failing
    // write leaves the old content in place.
    std::string real = real_.resolve(path);
    std::string temp = real + ".new~";
    try {
        auto f = open(temp, OpenMode::Create);
        f->writeAt(0, bytes);
        f->sync();
        operation(FileOperation::Rename, real);
    } catch (...) {
        // Cleaning up through real_ is not counted and cannot meet a planned fault.
        real_.remove(temp);
        current_[temp] = std::nullopt;
        throw;
    }
    real_.replaceContent(real, real_.readAll(temp));
    real_.remove(temp);
    track(real);
    // The name takes over the temporary file's entry, but durable_ keeps the old one until the
    // folder is synced, so a power loss before that undoes the rename.
    current_[real] = current_[temp];
    current_[temp] = std::nullopt;
}

// A power loss keeps what was synced under the names the folders' last syncs saw.
void FaultyFileSystem::crash() {
    if (dropAtCrash_) {
        for (const auto& [path, node] : durable_) {
            if (spared_ && spared_(path)) continue;
            if (node) {
                // An error while restoring one file is swallowed so that the others are still
                // restored and the process ends with CrashedStatus.
                try {
                    overwriteFile(real_, path, synced_[*node]);
                } catch (...) {
                }
            } else {
                try {
                    real_.remove(path);
                } catch (...) {
                }
            }
        }
    }
    ::_exit(CrashedStatus);
}

}  // namespace kv::testing
