// A printer that is a spool folder: every printout is one job that becomes a file of its
// own, named by the program, the date and the time, PROGRAM-YYYYMMDD-HHMMSS.txt (with
// "-2", "-3", ... before ".txt" when that name is taken). The file holds exactly the
// bytes a printer would get, and appears whole: it is written under a hidden name and
// given its own name when complete. The folder is made at the first printout when it
// does not exist yet.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/job_printer.h"

namespace kv {

class SpoolPrinter : public JobPrinter {
public:
    // `folder` may end in "/" or not; `program` names the printouts.
    SpoolPrinter(std::string folder, const Clock& clock, std::string program);

    // The file of the last printout ("" before the first).
    const std::string& currentFile() const { return file_; }

protected:
    void deliver(std::string_view job) override;

private:
    // Writes `job` into a new hidden file of the folder; returns its path.
    std::string writeHidden(std::string_view job);
    // Gives the hidden file the printout's own name, the first one free.
    void name(const std::string& hidden, std::string_view job);
    std::string folder_;
    const Clock& clock_;
    std::string program_;
    std::string file_;
};

// The base name of a printout: PROGRAM-YYYYMMDD-HHMMSS, then "-n" for n > 1.
std::string spoolFileName(const std::string& program, const DateTime& t, int n);

}  // namespace kv
