#include "platform/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fd_write.h"
#include "platform/printer_failure.h"

namespace kv {
namespace {

// A device that is not there must not be made into a plain file under /dev.
bool isDevicePath(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

}  // namespace

FilePrinter::FilePrinter(std::string path) : path_(std::move(path)) {}

FilePrinter::~FilePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

void FilePrinter::openForJob() {
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    if (!isDevicePath(path_)) flags |= O_CREAT;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) {
        int err = errno;
        raisePrinterFailure(printerOpenFailure(err), "printer " + path_, err);
    }
}

void FilePrinter::write(std::string_view bytes) {
    if (fd_ < 0) openForJob();
    if (int err = writeAll(fd_, bytes)) {
        ::close(fd_);
        fd_ = -1;
        raisePrinterFailure(printerWriteFailure(err), "printer " + path_, err);
    }
}

void FilePrinter::endJob() {
    if (fd_ < 0) return;
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        int err = errno;
        raisePrinterFailure(printerWriteFailure(err), "printer " + path_, err);
    }
}

}  // namespace kv
