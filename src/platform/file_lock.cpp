#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/run_error.h"

namespace kv {
namespace {

// The environment variable that carries a kept lock to the next program:
// "descriptor:path".
constexpr const char* HandOverVariable = "KV_STORE_LOCK";

class KernelFileLock final : public FileLock {
public:
    KernelFileLock(int fd, std::string path, LockKind kind, bool writable)
        : fd_(fd), path_(std::move(path)), kind_(kind), writable_(writable) {}
    // A lock kept for a program start that did not happen ends here with its hand-over.
    ~KernelFileLock() override {
        if (handedOver_) return;  // the started program holds it now
        if (kept_) {
            const char* value = std::getenv(HandOverVariable);
            if (value && std::string(value) == handOverText()) ::unsetenv(HandOverVariable);
        }
        ::close(fd_);
    }
    KernelFileLock(const KernelFileLock&) = delete;
    KernelFileLock& operator=(const KernelFileLock&) = delete;

    LockKind kind() const override { return kind_; }

    // Written over the old text, then cut to its length: a file emptied and written again
    // is flushed to the disk when it is closed (a file system's guard for files replaced
    // that way), which a lock file does not need. A write that fails (a full disk) empties
    // the file, so that no earlier holder is named: the lock holds all the same.
    bool describe(const std::string& text) override {
        if (!writable_) return false;
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t n = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        (void)::ftruncate(fd_, static_cast<off_t>(done == text.size() ? done : 0));
        return true;
    }

    void keepAcrossProgramStart() override {
        int flags = ::fcntl(fd_, F_GETFD);
        if (flags < 0 || ::fcntl(fd_, F_SETFD, flags & ~FD_CLOEXEC) != 0) return;
        ::setenv(HandOverVariable, handOverText().c_str(), 1);
        kept_ = true;
    }

    void handOver() override { handedOver_ = kept_; }

private:
    std::string handOverText() const { return std::to_string(fd_) + ":" + path_; }

    int fd_;
    std::string path_;
    LockKind kind_;
    bool writable_;
    bool kept_ = false;
    bool handedOver_ = false;
};

bool sameFile(int fd, const std::string& path) {
    struct stat open{}, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// True when the open descriptor is a lock file of a data folder: only such a descriptor
// is closed when it was handed over for another folder.
bool isStoreLockFile(int fd, const std::string& handedPath) {
    char link[4096];
    ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
    if (n <= 0) return false;
    std::string target(link, static_cast<std::size_t>(n));
    auto name = [](const std::string& p) { return p.substr(p.find_last_of('/') + 1); };
    return name(target) == name(handedPath) && sameFile(fd, target);
}

}  // namespace

std::unique_ptr<FileLock> inheritedFileLock(const std::string& path) {
    const char* value = std::getenv(HandOverVariable);
    if (!value) return nullptr;
    std::string handOver(value);
    ::unsetenv(HandOverVariable);
    auto colon = handOver.find(':');
    if (colon == std::string::npos || colon == 0) return nullptr;
    int fd = -1;
    try {
        fd = std::stoi(handOver.substr(0, colon));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (fd < 0 || ::fcntl(fd, F_GETFD) < 0) return nullptr;
    const std::string handedPath = handOver.substr(colon + 1);
    if (handedPath != path || !sameFile(fd, path)) {
        // A lock handed over for another folder is let go; any other descriptor of that
        // number is none of this program's business.
        if (isStoreLockFile(fd, handedPath)) ::close(fd);
        return nullptr;
    }
    // From here the descriptor is ours, closed again at the next program start.
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    int mode = ::fcntl(fd, F_GETFL);
    bool writable = mode >= 0 && (mode & O_ACCMODE) != O_RDONLY;
    return std::make_unique<KernelFileLock>(fd, path, LockKind::Exclusive, writable);
}

std::unique_ptr<FileLock> lockFileAt(const std::string& path, LockKind kind, LockWait wait) {
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        int err = errno;
        throw RunError(failureCodeForErrno(err), "cannot lock " + path + ": " + std::strerror(err));
    }
    int operation = (kind == LockKind::Exclusive ? LOCK_EX : LOCK_SH) | (wait == LockWait::No ? LOCK_NB : 0);
    while (::flock(fd, operation) != 0) {
        int err = errno;
        if (err == EINTR) continue;
        ::close(fd);
        if (err == EWOULDBLOCK) return nullptr;
        throw RunError(failureCodeForErrno(err), "cannot lock " + path + ": " + std::strerror(err));
    }
    return std::make_unique<KernelFileLock>(fd, path, kind, writable);
}

}  // namespace kv
