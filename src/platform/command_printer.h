// A printer that is a command, such as `lp -d office`: each printout is one job, piped
// whole into one run of the command when the printout ends. The command line is split
// into words (quotes group words) and run directly, never through a shell, in a process
// group of its own. A command that cannot be started, stops taking the bytes or ends with
// a failing exit status raises 25 (device fault); one that takes no bytes, or does not
// end, for the printer timeout raises 24 (device timeout) and is stopped with everything
// it started. The command's own output does not reach the screen; the first line of what
// it wrote on its error output becomes the failure's message.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/job_printer.h"
#include "platform/printer_timeout.h"

namespace kv {

class CommandPrinter : public JobPrinter {
public:
    explicit CommandPrinter(std::string commandLine, std::chrono::milliseconds timeout = DefaultPrinterTimeout);

protected:
    void deliver(std::string_view job) override;

private:
    // The command's name for messages.
    std::string name() const;
    std::string commandLine_;
    std::vector<std::string> words_;
    std::chrono::milliseconds timeout_;
};

// Splits a command line into words at blanks; '...' and "..." keep blanks inside a word
// and a backslash takes the next character as it stands. Returns nothing for an
// unclosed quote.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view line);

}  // namespace kv
