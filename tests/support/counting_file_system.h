// A file system for tests that counts the reads made through it, per file, over the real
// one: a run that promises to read each record once is checked by its counts.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace kv::testing {

class CountingFileSystem : public FileSystem {
public:
    // Reads made through files opened under `path` (as opened, after case resolution).
    int reads(const std::string& path) const {
        auto it = reads_.find(real_.resolve(path));
        return it == reads_.end() ? 0 : it->second;
    }

    std::string resolve(const std::string& path) const override { return real_.resolve(path); }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        std::string resolved = real_.resolve(path);
        return std::make_unique<CountedFile>(real_.open(resolved, mode), reads_[resolved]);
    }
    bool exists(const std::string& path) const override { return real_.exists(path); }
    void remove(const std::string& path) override { real_.remove(path); }
    std::vector<std::string> listFiles(const std::string& folder) const override { return real_.listFiles(folder); }
    bool isFolder(const std::string& path) const override { return real_.isFolder(path); }
    std::vector<std::string> listFolders(const std::string& folder) const override { return real_.listFolders(folder); }
    void replaceContent(const std::string& path, std::string_view bytes) override { real_.replaceContent(path, bytes); }

private:
    class CountedFile : public File {
    public:
        CountedFile(std::unique_ptr<File> file, int& reads) : file_(std::move(file)), reads_(reads) {}
        std::uint64_t size() const override { return file_->size(); }
        std::string readAt(std::uint64_t offset, std::size_t count) const override {
            ++reads_;
            return file_->readAt(offset, count);
        }
        void writeAt(std::uint64_t offset, std::string_view bytes) override { file_->writeAt(offset, bytes); }
        void append(std::string_view bytes) override { file_->append(bytes); }
        void truncate(std::uint64_t length) override { file_->truncate(length); }
        void sync() override { file_->sync(); }

    private:
        std::unique_ptr<File> file_;
        int& reads_;
    };

    PosixFileSystem real_;
    std::map<std::string, int> reads_;  // std::map: the counts keep their address
};

}  // namespace kv::testing
