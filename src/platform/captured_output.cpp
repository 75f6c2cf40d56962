/*
 * Switches descriptor 1 between a memory file and the terminal, with begin() and end() around each
 * capture and send() writing to the saved copy. Only bytes that reach the descriptor are caught,
 * so stream buffers must be flushed before each switch.
 */
#include "platform/captured_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/fd_write.h"

namespace kv {

CapturedOutput::CapturedOutput() {
    terminal_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (terminal_ >= 0) memory_ = ::memfd_create("kv-screen-update", MFD_CLOEXEC);
}

CapturedOutput::~CapturedOutput() {
    if (active_) (void)end();
    if (memory_ >= 0) ::close(memory_);
    if (terminal_ >= 0) ::close(terminal_);
}

bool CapturedOutput::begin() {
    if (active_ || memory_ < 0 || terminal_ < 0) return false;
    if (::lseek(memory_, 0, SEEK_SET) != 0 || ::dup2(memory_, STDOUT_FILENO) < 0) return false;
    active_ = true;
    return true;
}

std::string CapturedOutput::end() {
    if (!active_) return {};
    active_ = false;
    ::dup2(terminal_, STDOUT_FILENO);
    // The shared write position marks the end of this capture, not the file's size: begin()
    // rewinds without truncating, so bytes of a longer earlier capture may still follow.
    off_t size = ::lseek(memory_, 0, SEEK_CUR);
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pread(memory_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void CapturedOutput::send(const std::string& bytes) const {
    if (bytes.empty()) return;
    (void)writeAll(terminalFd(), bytes);
}

}  // namespace kv
