#include "platform/spool_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/fd_write.h"
#include "platform/printer_failure.h"

namespace kv {
namespace {

constexpr int MostPrintoutsPerSecond = 10000;

// Makes the folder and the folders above it; true when it exists afterwards.
bool makeFolders(const std::string& folder) {
    struct stat st{};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    for (std::size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes `bytes` into the new file `path` (which must not exist); the errno of the
// failure, 0 when the whole file is written and closed. A failed file is removed.
// `opened` tells whether the failure came after the file was made.
int writeNewFile(const std::string& path, std::string_view bytes, bool& opened) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    opened = fd >= 0;
    if (fd < 0) return errno;
    int err = writeAll(fd, bytes);
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) ::unlink(path.c_str());
    return err;
}

}  // namespace

std::string spoolFileName(const std::string& program, const DateTime& t, int n) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    std::string name = program + stamp;
    if (n > 1) name += "-" + std::to_string(n);
    return name + ".txt";
}

SpoolPrinter::SpoolPrinter(std::string folder, const Clock& clock, std::string program)
    : folder_(std::move(folder)), clock_(clock), program_(std::move(program)) {
    if (folder_.empty()) folder_ = "./";
    if (folder_.back() != '/') folder_ += '/';
}

void SpoolPrinter::deliver(std::string_view job) {
    if (!makeFolders(folder_.substr(0, folder_.size() - 1))) {
        int err = errno;
        raisePrinterFailure(printerOpenFailure(err), "spool folder " + folder_, err);
    }
    name(writeHidden(job), job);
}

std::string SpoolPrinter::writeHidden(std::string_view job) {
    std::string hidden = folder_ + "." + program_ + "-" + std::to_string(::getpid()) + ".printing";
    ::unlink(hidden.c_str());  // left by a run of this process number that was cut off
    bool opened = false;
    if (int err = writeNewFile(hidden, job, opened))
        raisePrinterFailure(opened ? printerWriteFailure(err) : printerOpenFailure(err), "spool file " + hidden, err);
    return hidden;
}

void SpoolPrinter::name(const std::string& hidden, std::string_view job) {
    DateTime t = clock_.now();
    for (int n = 1; n < MostPrintoutsPerSecond; ++n) {
        std::string path = folder_ + spoolFileName(program_, t, n);
        if (::link(hidden.c_str(), path.c_str()) == 0) {
            ::unlink(hidden.c_str());
            file_ = path;
            return;
        }
        if (errno == EEXIST) continue;
        // A folder that keeps no second names (a memory stick's): written straight under
        // the printout's own name.
        bool opened = false;
        int err = writeNewFile(path, job, opened);
        if (err == EEXIST && !opened) continue;
        ::unlink(hidden.c_str());
        if (err != 0)
            raisePrinterFailure(opened ? printerWriteFailure(err) : printerOpenFailure(err), "spool file " + path, err);
        file_ = path;
        return;
    }
    ::unlink(hidden.c_str());
    raisePrinterFailure(printerOpenFailure(EEXIST), "spool folder " + folder_, EEXIST);
}

}  // namespace kv
