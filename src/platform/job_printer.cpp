#include "platform/job_printer.h"

#include "platform/printer_failure.h"
#include "platform/run_error.h"

namespace kv {

void JobPrinter::endJob() {
    if (job_.empty()) return;
    // Taken out first: whichever way this ends, the next printout starts empty.
    std::string job = std::move(job_);
    job_.clear();
    // Giving up leaves the printout where it is now: gone.
    retryWhileNotReady(answer_, [&] { deliver(job); });
}

}  // namespace kv
