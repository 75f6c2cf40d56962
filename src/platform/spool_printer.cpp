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

SpoolPrinter::~SpoolPrinter() {
    if (fd_ >= 0) ::close(fd_);
}

void SpoolPrinter::startJob() {
    if (!makeFolders(folder_.substr(0, folder_.size() - 1))) {
        int err = errno;
        raisePrinterFailure(printerOpenFailure(err), "spool folder " + folder_, err);
    }
    DateTime t = clock_.now();
    for (int n = 1; n < 10000; ++n) {
        std::string path = folder_ + spoolFileName(program_, t, n);
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0) {
            file_ = path;
            return;
        }
        if (errno != EEXIST) {
            int err = errno;
            raisePrinterFailure(printerOpenFailure(err), "spool file " + path, err);
        }
    }
    raisePrinterFailure(printerOpenFailure(EEXIST), "spool folder " + folder_, EEXIST);
}

void SpoolPrinter::write(std::string_view bytes) {
    if (fd_ < 0) startJob();
    if (int err = writeAll(fd_, bytes)) {
        // The printing step is run again after the operator's answer: a partial
        // printout would stand beside the whole one.
        ::close(fd_);
        fd_ = -1;
        ::unlink(file_.c_str());
        raisePrinterFailure(printerWriteFailure(err), "spool file " + file_, err);
    }
}

void SpoolPrinter::endJob() {
    if (fd_ < 0) return;
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        int err = errno;
        raisePrinterFailure(printerWriteFailure(err), "spool file " + file_, err);
    }
}

}  // namespace kv
