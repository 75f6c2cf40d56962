// A file system for tests that refuses one kind of call on one file, over another file
// system: opening, removing or replacing a file of the given name (case ignored, in any
// folder) raises RunError as the system does for a file it may not touch, and every
// other call goes through. A test makes a single call of a program fail with it, where a
// run as root could not be refused by the file's rights.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/run_error.h"

namespace kv::testing {

enum class RefusedCall { Open, Remove, Replace };

class RefusingFileSystem : public FileSystem {
public:
    RefusingFileSystem(FileSystem& real, std::string name, RefusedCall call)
        : real_(real), name_(std::move(name)), call_(call) {}

    std::string resolve(const std::string& path) const override { return real_.resolve(path); }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        refuse(RefusedCall::Open, path);
        return real_.open(path, mode);
    }
    bool exists(const std::string& path) const override { return real_.exists(path); }
    void remove(const std::string& path) override {
        refuse(RefusedCall::Remove, path);
        real_.remove(path);
    }
    std::vector<std::string> listFiles(const std::string& folder) const override { return real_.listFiles(folder); }
    bool isFolder(const std::string& path) const override { return real_.isFolder(path); }
    std::vector<std::string> listFolders(const std::string& folder) const override { return real_.listFolders(folder); }
    std::vector<std::string> listOtherEntries(const std::string& folder) const override {
        return real_.listOtherEntries(folder);
    }
    void replaceContent(const std::string& path, std::string_view bytes) override {
        refuse(RefusedCall::Replace, path);
        real_.replaceContent(path, bytes);
    }
    void syncFolder(const std::string& folder) override { real_.syncFolder(folder); }
    std::unique_ptr<FileLock> lock(const std::string& path, LockKind kind, LockWait wait) override {
        return real_.lock(path, kind, wait);
    }

    // How many calls were refused.
    int refusals() const { return refusals_; }

private:
    void refuse(RefusedCall call, const std::string& path) {
        if (call != call_) return;
        auto slash = path.find_last_of('/');
        if (!sameNameIgnoringCase(slash == std::string::npos ? path : path.substr(slash + 1), name_)) return;
        ++refusals_;
        // Raised at no line at all, so that only the program's own call can give the
        // failure the line a test expects.
        throw RunError(failure::PermissionDenied, "refused " + path, path, "Permission denied", SourcePlace{});
    }

    FileSystem& real_;
    std::string name_;
    RefusedCall call_;
    int refusals_ = 0;
};

}  // namespace kv::testing
