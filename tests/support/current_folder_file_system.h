// The real file system with the current directory moved into a test's folder: a
// relative path (the error log "KVDELOG", a pattern such as "*.RPT") is taken inside the
// folder, an absolute one as it stands. Tests of what programs write in the current
// directory need neither chdir nor files left in the build folder.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace kv::testing {

class CurrentFolderFileSystem : public FileSystem {
public:
    // `folder` ends in "/".
    explicit CurrentFolderFileSystem(std::string folder) : folder_(std::move(folder)) {}

    std::string resolve(const std::string& path) const override { return real_.resolve(in(path)); }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override { return real_.open(in(path), mode); }
    bool exists(const std::string& path) const override { return real_.exists(in(path)); }
    void remove(const std::string& path) override { real_.remove(in(path)); }
    std::vector<std::string> listFiles(const std::string& folder) const override { return real_.listFiles(in(folder)); }
    bool isFolder(const std::string& path) const override { return real_.isFolder(in(path)); }
    std::vector<std::string> listFolders(const std::string& folder) const override {
        return real_.listFolders(in(folder));
    }
    std::vector<std::string> listOtherEntries(const std::string& folder) const override {
        return real_.listOtherEntries(in(folder));
    }
    void replaceContent(const std::string& path, std::string_view bytes) override {
        real_.replaceContent(in(path), bytes);
    }

private:
    std::string in(const std::string& path) const { return !path.empty() && path[0] == '/' ? path : folder_ + path; }

    PosixFileSystem real_;
    std::string folder_;
};

}  // namespace kv::testing
