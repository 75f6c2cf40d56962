// Which printer the suite prints on: a device or file, a command, or a spool folder.
// The settings choose one; every program's entry opens it with `openPrinter`.
#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/printer.h"

namespace kv {

struct PrinterTarget {
    enum class Kind {
        File,     // a device such as /dev/usb/lp0, or a file: printouts are appended
        Command,  // a command line such as "lp -d office": each printout is piped into it
        Folder,   // a spool folder: one file per printout
    };
    Kind kind = Kind::Folder;
    std::string target;  // the path, or the command line
    friend bool operator==(const PrinterTarget&, const PrinterTarget&) = default;
};

// The printer for `target`; `program` names the printouts of a spool folder. Nothing is
// opened until the first byte is printed.
std::unique_ptr<Printer> openPrinter(const PrinterTarget& target, const Clock& clock,
                                     const std::string& program);

}  // namespace kv
