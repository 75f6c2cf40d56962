/*
 * Writes whole byte strings with two loops that differ in how they treat a full descriptor.
 * writeAll leaves the waiting to a blocking write and reports EAGAIN as a failure, while
 * writeAllWithin makes the descriptor non-blocking and waits in poll. Its patience starts afresh
 * at each wait, so a slow but steady reader may take longer in total.
 */
#include "platform/fd_write.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

namespace {

// Waits until `fd` takes bytes again; false when `patience` passed without that.
bool waitForRoom(int fd, std::chrono::milliseconds patience) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Recomputed from the fixed deadline, so a signal that interrupts poll does not lengthen
        // the wait.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return false;
        pollfd p{fd, POLLOUT, 0};
        // The cast drops fractions of a millisecond; adding one keeps a remainder of 0.4 ms from
        // becoming a poll that does not wait.
        int r = ::poll(&p, 1, static_cast<int>(left.count()) + 1);
        if (r > 0) return true;  // room, or an error the next write reports
        if (r == 0) return false;
        if (errno != EINTR) return true;
    }
}

}  // namespace

int writeAllWithin(int fd, std::string_view bytes, std::chrono::milliseconds patience, std::size_t* written) {
    int flags = ::fcntl(fd, F_GETFL);
    // True only when this call turned O_NONBLOCK on, so a descriptor that was already non-blocking
    // stays so afterwards.
    bool switched = flags >= 0 && !(flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
    std::size_t done = 0;
    int result = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitForRoom(fd, patience)) continue;
            result = ETIMEDOUT;
        } else {
            result = n < 0 ? errno : EIO;
        }
        break;
    }
    if (switched) ::fcntl(fd, F_SETFL, flags);
    if (written) *written = done;
    return result;
}

}  // namespace kv
