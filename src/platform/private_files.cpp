/*
 * Creates, replaces, reads, lists and removes files and folders that belong to one user. Data goes
 * out through a temporary file and a rename, and comes back only after the opened file passes
 * checks of type, owner, mode and size. Failing to create or write raises RunError, while reading
 * and listing give an empty result and removing stays silent.
 */
#include "platform/private_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/fd_write.h"
#include "platform/run_error.h"

namespace kv {
namespace {

bool usableFolder(const char* path) {
    struct stat st{};
    // Null and empty are tested before stat, so the result of getenv can be passed straight in.
    // Creating an entry in a folder needs both write and search permission.
    return path && *path && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path, W_OK | X_OK) == 0;
}

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw RunError(failureCodeForErrno(err), what + " " + path + ": " + std::strerror(err));
}

}  // namespace

std::string sessionParentFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (usableFolder(value)) return withSlash(value);
    }
    return "/tmp/";
}

std::string makePrivateFolder(const std::string& parent, const std::string& prefix) {
    std::string pattern = withSlash(parent) + prefix + "XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards pattern holds the real folder name.
    if (!::mkdtemp(pattern.data())) fail("cannot make the session folder", pattern, errno);
    return withSlash(pattern);  // mkdtemp makes it with mode 0700
}

void writePrivateFile(const std::string& path, std::string_view bytes) {
    // The temporary file lies beside the target because rename cannot cross file systems.
    std::string temp = path + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) fail("cannot write", path, errno);
    if (int err = writeAll(fd, bytes)) {
        ::close(fd);
        ::unlink(temp.c_str());
        fail("cannot write", path, err);
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        // errno is saved before unlink, which may overwrite it.
        int err = errno;
        ::unlink(temp.c_str());
        fail("cannot write", path, err);
    }
}

std::optional<std::string> readPrivateFile(const std::string& path, std::size_t maxSize) {
    // Neither a link nor a pipe is followed or waited on: either is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    // The checks look at the open descriptor, not the path, so they hold for the very file that is
    // read even if the name is moved meanwhile.
    bool fine = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
                static_cast<std::size_t>(st.st_size) <= maxSize;
    std::string content;
    if (fine) {
        content.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < content.size()) {
            ssize_t n = ::read(fd, content.data() + done, content.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // A read of 0 means the file shrank after fstat; done then falls short of the size and
            // the caller gets nothing rather than a part.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        fine = done == content.size();
    }
    ::close(fd);
    if (!fine) return std::nullopt;
    return content;
}

std::vector<std::string> privateFolders(const std::string& parent, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(parent.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        // With position 0, rfind tests only the start of the name.
        if (name.rfind(prefix, 0) != 0) continue;
        if (isPrivateFolder(withSlash(parent) + name)) names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

void removeFileQuietly(const std::string& path) { ::unlink(path.c_str()); }

bool isPrivateFolder(const std::string& path) {
    // Trailing slashes go first, because lstat on "name/" would follow a link that lstat on "name"
    // reports as a link.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat st{};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

void removeOwnFileQuietly(const std::string& path) {
    struct stat st{};
    // lstat does not follow links, so a link at this path is left in place.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(path.c_str());
}

void removeFolderQuietly(const std::string& path) { ::rmdir(path.c_str()); }

}  // namespace kv
