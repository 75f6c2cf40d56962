// Which printer the suite prints on: a device or file, a command, or a spool folder.
// The settings choose one; every program's entry opens it with `openPrinter`.
#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/printer_timeout.h"

namespace kv {

struct PrinterTarget {
    enum class Kind {
        File,     // a device such as /dev/usb/lp0, or a file: printouts are appended as they go
        Command,  // a command line such as "lp -d office": each whole printout is piped into it
        Folder,   // a spool folder: one file per whole printout
    };
    Kind kind = Kind::Folder;
    std::string target;  // the path, or the command line
    friend bool operator==(const PrinterTarget&, const PrinterTarget&) = default;
};

// The printer for `target`; `program` names the printouts of a spool folder, and a device
// or command that does not answer for `timeout` is not ready. Nothing is opened until
// there is something to print.
std::unique_ptr<Printer> openPrinter(const PrinterTarget& target, const Clock& clock, const std::string& program,
                                     std::chrono::milliseconds timeout = DefaultPrinterTimeout);

}  // namespace kv
