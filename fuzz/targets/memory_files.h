// A file system in memory for the fuzz targets: one folder, files by name (case ignored
// as the real one does), no disk and no system calls, so that a target runs fast and
// leaves nothing behind.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/run_error.h"

namespace kv::fuzz {

// An open handle on a stored file. It shares ownership of the byte string with the file system, so
// handles opened on one file see each other's writes, and a handle stays usable after its file is
// removed.
class MemoryFile : public File {
public:
    explicit MemoryFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_->size(); }
    std::string readAt(std::uint64_t offset, std::size_t count) const override {
        // Reading at or past the end gives an empty string, as substr would throw for an offset
        // beyond the size. A count reaching over the end is cut there.
        return offset >= bytes_->size() ? std::string() : bytes_->substr(static_cast<std::size_t>(offset), count);
    }
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        auto at = static_cast<std::size_t>(offset);
        // Writing 2 bytes at offset 5 of a 3-byte file grows it to 7, with NULs at offsets 3 and
        // 4.
        if (bytes_->size() < at + bytes.size()) bytes_->resize(at + bytes.size(), '\0');
        bytes_->replace(at, bytes.size(), bytes);
    }
    void append(std::string_view bytes) override { bytes_->append(bytes); }
    void truncate(std::uint64_t length) override { bytes_->resize(static_cast<std::size_t>(length), '\0'); }
    void sync() override {}

private:
    std::shared_ptr<std::string> bytes_;
};

class MemoryFileSystem : public FileSystem {
public:
    // Stores a new string under the exact name given, so a handle opened earlier keeps the old
    // content.
    void put(const std::string& name, std::string bytes) { files_[name] = std::make_shared<std::string>(std::move(bytes)); }

    // The map orders names by case, so a match ignoring case needs a walk through them. An unknown
    // path comes back unchanged and becomes the name of a file created by open.
    std::string resolve(const std::string& path) const override {
        for (const auto& [name, bytes] : files_)
            if (sameNameIgnoringCase(name, path)) return name;
        return path;
    }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        std::string name = resolve(path);
        auto it = files_.find(name);
        bool reading = mode == OpenMode::ReadOnly || mode == OpenMode::ReadOnlyRegular;
        if (it == files_.end()) {
            if (reading) throw RunError(failure::FileNotFound, "no file " + path);
            it = files_.emplace(name, std::make_shared<std::string>()).first;
        }
        // Clears the shared string itself, so other open handles see the file emptied too.
        if (mode == OpenMode::Create) it->second->clear();
        return std::make_unique<MemoryFile>(it->second);
    }
    bool exists(const std::string& path) const override { return files_.count(resolve(path)) != 0; }
    void remove(const std::string& path) override { files_.erase(resolve(path)); }
    std::vector<std::string> listFiles(const std::string& folder) const override {
        std::vector<std::string> names;
        // The empty name is the one folder; another name lists nothing.
        if (folder.empty())
            for (const auto& [name, bytes] : files_) names.push_back(name);
        return names;
    }
    bool isFolder(const std::string& path) const override { return path.empty(); }
    void replaceContent(const std::string& path, std::string_view bytes) override { put(resolve(path), std::string(bytes)); }

private:
    std::map<std::string, std::shared_ptr<std::string>> files_;
};

}  // namespace kv::fuzz
