// The memory printer of tests: collects every byte sent, and can be told to fail with a
// printer-not-ready code for a number of writes (the printer "off"), so that the retry
// dialog and its re-run of the printing step are tested.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

namespace kv::testing {

class MemoryPrinter : public Printer {
public:
    void write(std::string_view bytes) override;
    void endJob() override { ++jobs_; }

    // The next `count` writes, after `afterWrites` successful ones, fail with `code`.
    void failWrites(int count, int code = 24, int afterWrites = 0);

    const std::string& output() const { return out_; }
    // The output split into lines at CR LF; form feeds stay in the text as "\f".
    std::vector<std::string> lines() const;
    int jobs() const { return jobs_; }
    void clear() { out_.clear(); }

private:
    std::string out_;
    int failCount_ = 0;
    int failCode_ = 24;
    int okBeforeFail_ = 0;
    int jobs_ = 0;
};

}  // namespace kv::testing

#include "platform/job_printer.h"

namespace kv::testing {

// The memory double of a printer that prints whole jobs (a command, a spool folder):
// every job handed over is kept as one printout, and the next hand-overs can be told to
// fail with a printer-not-ready code.
class MemoryJobPrinter : public JobPrinter {
public:
    // The next `count` hand-overs fail with `code`.
    void failDeliveries(int count, int code = 24) {
        failCount_ = count;
        failCode_ = code;
    }
    // The jobs that got through, in order.
    const std::vector<std::string>& printouts() const { return printouts_; }
    // Every hand-over tried, the failed ones included.
    int tries() const { return tries_; }

protected:
    void deliver(std::string_view job) override;

private:
    std::vector<std::string> printouts_;
    int failCount_ = 0;
    int failCode_ = 24;
    int tries_ = 0;
};

}  // namespace kv::testing
