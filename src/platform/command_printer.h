// A printer that is a command, such as `lp -d office`: each printout is piped into one run
// of the command. The command line is split into words (quotes group words) and run
// directly, never through a shell. A command that cannot be started or stops taking the
// bytes raises 25 (device fault); so does one that ends with a failing exit status, found
// at the end of the printout. The command's own output does not reach the screen; the
// first line of what it wrote on its error output becomes the failure's message.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace kv {

class CommandPrinter : public Printer {
public:
    explicit CommandPrinter(std::string commandLine);
    ~CommandPrinter() override;
    CommandPrinter(const CommandPrinter&) = delete;
    CommandPrinter& operator=(const CommandPrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

private:
    void startJob();
    // Waits for the command; returns a failure text, empty when it ended well.
    std::string finish();
    std::string commandLine_;
    std::vector<std::string> words_;
    pid_t pid_ = -1;
    int input_ = -1;
    int errors_ = -1;
};

// Splits a command line into words at blanks; '...' and "..." keep blanks inside a word
// and a backslash takes the next character as it stands. Returns nothing for an
// unclosed quote.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view line);

}  // namespace kv
