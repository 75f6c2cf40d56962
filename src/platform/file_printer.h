// A printer that is a device (/dev/usb/lp0) or a plain file: every printout is appended.
// The device is opened at the first write of a printout and closed at its end, so that a
// printer switched on between two printouts is found, and a missing one is reported as
// not ready (24) when there is something to print, not when the program starts.
#pragma once

#include <string>

#include "platform/printer.h"

namespace kv {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path);
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

private:
    void openForJob();
    std::string path_;
    int fd_ = -1;
};

}  // namespace kv
