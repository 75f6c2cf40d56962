/*
 * Checks that writeAll() returns 0 once the bytes are written and otherwise the errno value of the
 * failure, using a pipe, a full device and a closed descriptor.
 */
#include "platform/fd_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kv {
namespace {

TEST(WriteAll, WritesEveryByteOrTellsWhyNot) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "QUICK REFERENCE\r\n\f";
    // The 18 bytes fit in the pipe's buffer, so writing before reading does not block.
    EXPECT_EQ(writeAll(ends[1], text), 0);
    ::close(ends[1]);
    std::string back(64, '\0');
    back.resize(static_cast<std::size_t>(::read(ends[0], back.data(), back.size())));
    ::close(ends[0]);
    EXPECT_EQ(back, text);

    int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    EXPECT_EQ(writeAll(full, "no room"), ENOSPC);
    EXPECT_EQ(writeAll(full, ""), 0);  // nothing to write is no failure
    ::close(full);
    EXPECT_EQ(writeAll(full, "closed"), EBADF);
}

}  // namespace
}  // namespace kv
