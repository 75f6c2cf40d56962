#include "platform/job_printer.h"

#include "platform/run_error.h"

namespace kv {

void JobPrinter::endJob() {
    if (job_.empty()) return;
    // Taken out first: whichever way this ends, the next printout starts empty.
    std::string job = std::move(job_);
    job_.clear();
    for (;;) {
        try {
            deliver(job);
            return;
        } catch (const RunError& error) {
            if (!error.isPrinterNotReady() || !answer_) throw;
            answer_(error);  // leaving by an exception gives the job up: it is gone already
        }
    }
}

}  // namespace kv
