#include "platform/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fd_write.h"
#include "platform/printer_failure.h"
#include "platform/run_error.h"

namespace kv {
namespace {

// A device that is not there must not be made into a plain file under /dev.
bool isDevicePath(const std::string& path) { return path.rfind("/dev/", 0) == 0; }

}  // namespace

FilePrinter::FilePrinter(std::string path, std::chrono::milliseconds timeout)
    : path_(std::move(path)), timeout_(timeout) {}

FilePrinter::~FilePrinter() { closeDevice(); }

void FilePrinter::closeDevice() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void FilePrinter::openForJob() {
    // Non-blocking, so that a device that does not answer (or a pipe nobody reads) is
    // found not ready instead of holding the program.
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (!isDevicePath(path_)) flags |= O_CREAT;
    fd_ = ::open(path_.c_str(), flags, 0644);
    if (fd_ < 0) {
        int err = errno;
        raisePrinterFailure(printerOpenFailure(err), "printer " + path_, err);
    }
}

void FilePrinter::sendHeld(std::string_view piece) {
    std::size_t written = 0;
    int err = writeAllWithin(fd_, held_, timeout_, &written);
    held_.erase(0, written);
    if (err == 0) return;
    failedPiece_ = std::string(piece);
    closeDevice();
    raisePrinterFailure(printerWriteFailure(err), "printer " + path_, err);
}

void FilePrinter::write(std::string_view bytes) {
    // The piece that failed, sent again once the printer answers, is already held.
    bool again = failedPiece_ && *failedPiece_ == bytes;
    if (fd_ < 0) openForJob();
    failedPiece_.reset();
    if (!again) held_.append(bytes);
    if (again || held_.size() >= BlockSize) sendHeld(bytes);
}

void FilePrinter::endJob() {
    // Given up, nothing of the printout is sent later.
    retryWhileNotReady(answer_, [this] { finishJob(); }, [this] { discardJob(); });
}

void FilePrinter::finishJob() {
    if (fd_ < 0 && held_.empty()) return;
    if (fd_ < 0) openForJob();
    sendHeld({});
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        int err = errno;
        raisePrinterFailure(printerWriteFailure(err), "printer " + path_, err);
    }
}

void FilePrinter::discardJob() {
    held_.clear();
    failedPiece_.reset();
    closeDevice();
}

}  // namespace kv
