/*
 * Picks the Printer class for a configured target and hands it to the caller as an owned interface
 * pointer.
 */
#include "platform/printer_target.h"

#include "platform/command_printer.h"
#include "platform/file_printer.h"
#include "platform/spool_printer.h"

namespace kv {

std::unique_ptr<Printer> openPrinter(const PrinterTarget& target, const Clock& clock, const std::string& program,
                                     std::chrono::milliseconds timeout) {
    switch (target.kind) {
        case PrinterTarget::Kind::File: return std::make_unique<FilePrinter>(target.target, timeout);
        case PrinterTarget::Kind::Command: return std::make_unique<CommandPrinter>(target.target, timeout);
        // Leaves the switch instead of returning, so the spool printer also serves a kind outside
        // the enum and every path returns a printer.
        case PrinterTarget::Kind::Folder: break;
    }
    return std::make_unique<SpoolPrinter>(target.target, clock, program);
}

}  // namespace kv
