// Writing a whole byte string to a descriptor: the one write loop under the printers and
// the session's private files. A write cut short goes on with the rest; one that is
// interrupted by a signal is tried again.
#pragma once

#include <chrono>
#include <string_view>

namespace kv {

// Writes every byte of `bytes` to `fd`. Returns 0 when all are written, else the errno of
// the write that failed (EIO for a write that took nothing, so that a device that stops
// taking bytes is a failure, not an endless loop).
int writeAll(int fd, std::string_view bytes);

// As writeAll, for a device or pipe that may stop taking bytes: whenever `fd` is full it
// waits up to `patience` for room, and gives up with ETIMEDOUT when none came. `written`
// (when given) gets the number of bytes that went out, also on failure. The descriptor
// is switched to non-blocking writes for the call and back afterwards.
int writeAllWithin(int fd, std::string_view bytes, std::chrono::milliseconds patience,
                   std::size_t* written = nullptr);

}  // namespace kv
