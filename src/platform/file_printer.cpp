#include "platform/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd_);
            fd_ = -1;
            raisePrinterFailure(printerWriteFailure(err), "printer " + path_, err);
        }
        done += static_cast<std::size_t>(n);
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
