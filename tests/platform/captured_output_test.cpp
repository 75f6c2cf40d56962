#include "platform/captured_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "support/temp_dir.h"

namespace kv {
namespace {

// Descriptor 1 goes to a file standing for the terminal while the test runs.
class FileAsTerminal {
public:
    explicit FileAsTerminal(const std::string& path) {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    ~FileAsTerminal() {
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

TEST(CapturedOutput, CatchesAnUpdateWholeAndSendsItInOneWrite) {
    testing::TempDir dir;
    {
        FileAsTerminal terminal(dir.file("terminal"));
        CapturedOutput output;
        for (const char* update : {"\x1b[1;1Hfirst update", "2nd"}) {
            ASSERT_TRUE(output.begin());
            EXPECT_FALSE(output.begin()) << "already catching";
            (void)!::write(STDOUT_FILENO, "\x1b[5;1H", 6);  // as curses writes
            std::fputs(update, stdout);                        // as the C library's stream
            std::fflush(stdout);
            std::string caught = output.end();
            // Each update comes whole and alone, however long the one before.
            EXPECT_EQ(caught, std::string("\x1b[5;1H") + update);
            output.send(caught);
        }
        // Descriptor 1 is the terminal again.
        (void)!::write(STDOUT_FILENO, "|", 1);
    }
    EXPECT_EQ(dir.read("terminal"), "\x1b[5;1H\x1b[1;1Hfirst update\x1b[5;1H2nd|");
}

}  // namespace
}  // namespace kv
