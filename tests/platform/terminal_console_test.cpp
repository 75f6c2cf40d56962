#include "platform/terminal_console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/temp_dir.h"

namespace kv {
namespace {

// Standard output goes to a file for the lifetime of this object.
class CapturedOutput {
public:
    explicit CapturedOutput(const std::string& path) {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~CapturedOutput() {
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

// A program that ends before it shows anything (a version poll, a start outside the
// suite) must leave the terminal exactly as it found it.
TEST(TerminalConsole, WritesNothingUntilItIsUsed) {
    testing::TempDir dir;
    std::string path = dir.file("out");
    ::unsetenv("KV_TTY_SHELL_MODES");
    {
        CapturedOutput capture(path);
        TerminalConsole con;
        con.cls();
        con.print("HELLO");
        ScreenGrid shown;
        shown.at(1, 1).ch = 'X';
        con.adoptScreen(shown);
        EXPECT_EQ(con.grid().at(1, 1).ch, 'X');
        con.prepareHandOver();
        con.cancelHandOver();
        EXPECT_FALSE(con.numLock());
    }
    EXPECT_EQ(std::getenv("KV_TTY_SHELL_MODES"), nullptr);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), EOF);
    std::fclose(f);
}

}  // namespace
}  // namespace kv
