/*
 * Reaches the disk through POSIX calls for the file-system interface, matching the last component
 * of a path without regard to case. Opening, removing, locking and replacing a file first pass the
 * path through resolve(), so the later calls work on the spelling already on disk. An opened file
 * owns its descriptor and reads and writes at explicit offsets, so no shared file position has to
 * be kept. System errors that are not tolerated end in fail(), which turns an errno value into a
 * RunError. The three folder listings share one scan and differ only in the type test they give
 * it.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/run_error.h"

namespace kv {
namespace {

// Takes the errno value as an argument, so a caller that must clean up first can save it before a
// further call overwrites it.
[[noreturn]] void fail(const std::string& what, const std::string& path, int err) {
    throw RunError(failureCodeForErrno(err), what + " " + path + ": " + std::strerror(err), path, std::strerror(err));
}

// Changes only A to Z and does not depend on the locale; bytes of accented letters must match
// exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The slash stays with the folder part, so joining both parts gives the path back: "a/b/C.TXT"
// becomes "a/b/" and "C.TXT", and "C.TXT" alone gets an empty folder part.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Owns the descriptor from construction on and closes it once. Copying is ruled out because a
// second owner would close the same number again, by then perhaps belonging to another file.
class PosixFile : public File {
public:
    PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixFile() override { ::close(fd_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::uint64_t size() const override {
        struct stat st{};
        if (::fstat(fd_, &st) != 0) fail("cannot read the size of", path_, errno);
        return static_cast<std::uint64_t>(st.st_size);
    }

    std::string readAt(std::uint64_t offset, std::size_t count) const override {
        std::string buf(count, '\0');
        std::size_t done = 0;
        // pread may return fewer bytes than asked for, so it is repeated until the count is
        // reached or the file ends. With a 10-byte file, offset 6 and count 8, the first call
        // gives 4 bytes, the next gives 0, and the result is cut to 4.
        while (done < count) {
            ssize_t n = ::pread(fd_, buf.data() + done, count - done, static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR) continue;
                fail("cannot read", path_, errno);
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        buf.resize(done);
        return buf;
    }

    // A write that fails part-way (a full disk) leaves the file at its old length: the
    // bytes it had already added past the old end are cut off again.
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        // The old length must be read before the first byte goes out; the clean-up after a failure
        // cuts back to it.
        const std::uint64_t before = size();
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                 static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR) continue;
                int err = errno;
                // Only growth is undone. With an old length of 100 and a write at 90 that fails
                // after 20 bytes, 110 is past 100 and the file is cut to 100; bytes 90 to 99 keep
                // their new content. The errno value is saved first because ftruncate may change
                // it.
                if (offset + done > before) (void)::ftruncate(fd_, static_cast<off_t>(before));
                fail("cannot write", path_, err);
            }
            done += static_cast<std::size_t>(n);
        }
    }

    // The write starts at the current length, so a failed append is cut back to exactly where it
    // began.
    void append(std::string_view bytes) override { writeAt(size(), bytes); }

    void truncate(std::uint64_t length) override {
        if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) fail("cannot cut", path_, errno);
    }

    void sync() override {
        if (::fsync(fd_) != 0) fail("cannot save", path_, errno);
    }

private:
    int fd_;
    std::string path_;
};

}  // namespace

// The sizes must be compared first: std::equal takes its length from `a` alone and would read past
// the end of a shorter `b`.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// The lock of a file system without kernel locks: it holds nothing.
class NoLock final : public FileLock {
public:
    explicit NoLock(LockKind kind) : kind_(kind) {}
    LockKind kind() const override { return kind_; }
    // The text is dropped, yet the answer is true, since false tells the caller that the file
    // could only be opened for reading.
    bool describe(const std::string&) override { return true; }
    void keepAcrossProgramStart() override {}
    void handOver() override {}

private:
    LockKind kind_;
};

}  // namespace

// The default for file systems without kernel locks: it never reports a conflict, whatever kind is
// asked for. PosixFileSystem overrides it.
std::unique_ptr<FileLock> FileSystem::lock(const std::string&, LockKind kind, LockWait) {
    return std::make_unique<NoLock>(kind);
}

bool appendToLog(FileSystem& files, const std::string& path, std::string_view bytes) {
    try {
        // The file object is a temporary, so the file is closed again at the end of this
        // statement, also when the append raises.
        files.open(path, OpenMode::Append)->append(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string FileSystem::readAll(const std::string& path) {
    auto f = open(path, OpenMode::ReadOnly);
    // The size is taken once, before the read: bytes added after that are not included, and a file
    // that shrinks in between gives a shorter result.
    return f->readAt(0, static_cast<std::size_t>(f->size()));
}

std::string PosixFileSystem::resolve(const std::string& path) const {
    struct stat st{};
    // An exact match wins over every other spelling and spares the search below.
    if (::stat(path.c_str(), &st) == 0) return path;
    auto [dir, name] = splitPath(path);
    // The suite's own files are named in lower case (its programs) or as the name is
    // written (the store's files): either is found without listing the folder.
    std::string lowerName = name;
    for (char& c : lowerName) c = lower(c);
    if (lowerName != name && ::stat((dir + lowerName).c_str(), &st) == 0) return dir + lowerName;
    // Last resort, for a name in mixed case on disk: "DATA.txt" finds "Data.Txt" here. If several
    // entries differ only in case, the first one the folder returns is taken. A folder that cannot
    // be read leaves the path as given.
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return path;
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (sameNameIgnoringCase(e->d_name, name)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found.empty() ? path : dir + found;
}

std::unique_ptr<File> PosixFileSystem::open(const std::string& path, OpenMode mode) {
    // Without this step the modes that create a file would make a second one beside an existing
    // file whose name differs only in case.
    std::string real = resolve(path);
    int flags = O_CLOEXEC;
    switch (mode) {
        case OpenMode::ReadWrite: flags |= O_RDWR | O_CREAT; break;
        case OpenMode::ReadOnly: flags |= O_RDONLY; break;
        case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        case OpenMode::Append: flags |= O_RDWR | O_CREAT | O_APPEND; break;
        // O_NOFOLLOW makes a link in the last component fail with ELOOP, which is reported
        // separately below. O_NONBLOCK keeps the open from waiting on a pipe that has no writer.
        case OpenMode::ReadOnlyRegular: flags |= O_RDONLY | O_NOFOLLOW | O_NONBLOCK; break;
    }
    int fd = ::open(real.c_str(), flags, 0644);
    if (fd < 0 && errno == ELOOP && mode == OpenMode::ReadOnlyRegular)
        throw RunError(failure::PathFileAccess, "is a link, not a file: " + real);
    if (fd < 0) fail("cannot open", real, errno);
    struct stat st{};
    // A folder can be opened for reading like a file, so the type is checked afterwards, on the
    // descriptor itself: what is checked is then what was opened, even if the name has changed
    // hands.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw RunError(failure::PathFileAccess, "is a folder: " + real, real, "it is a folder, not a file");
    }
    // If fstat failed, the mode is still 0, which is not a regular file, so the strict mode
    // refuses it as well.
    if (mode == OpenMode::ReadOnlyRegular && !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw RunError(failure::PathFileAccess, "is not a regular file: " + real, real, "it is not a regular file");
    }
    return std::make_unique<PosixFile>(fd, real);
}

bool PosixFileSystem::exists(const std::string& path) const {
    struct stat st{};
    // stat follows links, so a link to a regular file counts as existing; a folder or a device
    // does not.
    return ::stat(resolve(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::isFolder(const std::string& path) const {
    struct stat st{};
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void PosixFileSystem::remove(const std::string& path) {
    std::string real = resolve(path);
    // A file that is already gone is the result wanted, so ENOENT is not a failure.
    if (::unlink(real.c_str()) != 0 && errno != ENOENT) fail("cannot remove", real, errno);
}

namespace {

// The names of a folder's entries that are not hidden and whose type passes `keep`, sorted.
// `keep` sees the type of what an entry leads to, and 0 for a link that leads nowhere.
std::vector<std::string> listEntries(const std::string& folder, bool (*keep)(mode_t)) {
    std::vector<std::string> names;
    std::string dir = folder.empty() ? "." : folder;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        // This also drops the entries "." and "..".
        if (e->d_name[0] == '.') continue;
        std::string full = dir + (dir.back() == '/' ? "" : "/") + e->d_name;
        struct stat st{};
        // Mode 0 passes neither the file test nor the folder test, so such an entry turns up in
        // listOtherEntries().
        if (::stat(full.c_str(), &st) != 0) st.st_mode = 0;
        if (keep(st.st_mode)) names.emplace_back(e->d_name);
    }
    ::closedir(d);
    // readdir gives no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<std::string> PosixFileSystem::listFiles(const std::string& folder) const {
    return listEntries(folder, [](mode_t m) { return S_ISREG(m); });
}

std::vector<std::string> PosixFileSystem::listFolders(const std::string& folder) const {
    return listEntries(folder, [](mode_t m) { return S_ISDIR(m); });
}

void PosixFileSystem::syncFolder(const std::string& folder) {
    std::string dir = folder.empty() ? "." : folder;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("cannot open the folder", dir, errno);
    int result = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    int err = errno;
    ::close(fd);
    // A folder on a file system that cannot sync folders is as durable as it gets.
    if (result != 0 && err != EINVAL && err != EROFS) fail("cannot save the folder", dir, err);
}

std::unique_ptr<FileLock> PosixFileSystem::lock(const std::string& path, LockKind kind, LockWait wait) {
    // Two callers using different spellings of an existing file must lock the same file, or their
    // locks would not conflict.
    return lockFileAt(resolve(path), kind, wait);
}

std::vector<std::string> PosixFileSystem::listOtherEntries(const std::string& folder) const {
    // The exact complement of the other two tests, so an entry that is not hidden belongs to one
    // of the three lists and no other.
    return listEntries(folder, [](mode_t m) { return !S_ISREG(m) && !S_ISDIR(m); });
}

void PosixFileSystem::replaceContent(const std::string& path, std::string_view bytes) {
    std::string real = resolve(path);
    // The temporary lies in the same folder because rename cannot move a file across file systems.
    std::string temp = real + ".new~";
    // A temporary that could not be written whole (a full disk, a refused write) is
    // removed: nothing of a failed replacement stays in the folder.
    try {
        auto f = open(temp, OpenMode::Create);
        f->writeAt(0, bytes);
        // The content must be on the disk before the rename; otherwise a power loss could leave
        // the final name on a file whose bytes never arrived.
        f->sync();
    } catch (const RunError&) {
        ::unlink(temp.c_str());
        throw;
    }
    // rename swaps the name in one step: whoever opens the file gets the whole old content or the
    // whole new one.
    if (::rename(temp.c_str(), real.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        fail("cannot replace", real, err);
    }
}

}  // namespace kv
