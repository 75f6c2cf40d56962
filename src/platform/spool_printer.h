// A printer that is a spool folder: every printout becomes a file of its own, named by
// the program, the date and the time, PROGRAM-YYYYMMDD-HHMMSS.txt (with "-2", "-3", ...
// before ".txt" when that name is taken). The file holds exactly the bytes a printer
// would get. The folder is made at the first printout when it does not exist yet.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/printer.h"

namespace kv {

class SpoolPrinter : public Printer {
public:
    // `folder` may end in "/" or not; `program` names the printouts.
    SpoolPrinter(std::string folder, const Clock& clock, std::string program);
    ~SpoolPrinter() override;
    SpoolPrinter(const SpoolPrinter&) = delete;
    SpoolPrinter& operator=(const SpoolPrinter&) = delete;

    void write(std::string_view bytes) override;
    void endJob() override;

    // The file of the printout being written, or of the last one ("" before the first).
    const std::string& currentFile() const { return file_; }

private:
    void startJob();
    std::string folder_;
    const Clock& clock_;
    std::string program_;
    std::string file_;
    int fd_ = -1;
};

// The base name of a printout: PROGRAM-YYYYMMDD-HHMMSS, then "-n" for n > 1.
std::string spoolFileName(const std::string& program, const DateTime& t, int n);

}  // namespace kv
