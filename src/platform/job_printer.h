// A printer that prints whole jobs: every byte of a printout is collected in memory and
// handed over in one piece when the printout ends, so that a print command or a spool
// folder never gets a part of a report. When the hand-over fails (the command cannot be
// started, stops taking the bytes, ends with a failing status or does not answer; the
// spool file cannot be written) the operator is asked, and the same whole job is sent
// again, as often as it takes, until it gets through or the operator gives it up.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace kv {

class JobPrinter : public Printer {
public:
    // Collects the bytes; never fails.
    void write(std::string_view bytes) final { job_.append(bytes); }
    // Hands the collected job over (nothing for an empty one). A failure goes to the
    // answer set with setNotReadyAnswer, and the job is sent again when it returns; with
    // no answer set, or when the answer leaves by an exception, the job is dropped and
    // the failure (or the answer's exception) passes on to the caller.
    void endJob() final;
    void discardJob() final { job_.clear(); }
    bool jobOpen() const final { return !job_.empty(); }
    void setNotReadyAnswer(NotReadyAnswer answer) final { answer_ = std::move(answer); }

protected:
    // Hands `job` over whole, or raises printer-not-ready (24, 25, 27) with nothing left
    // behind that would keep the next try from starting afresh.
    virtual void deliver(std::string_view job) = 0;

private:
    std::string job_;
    NotReadyAnswer answer_;
};

}  // namespace kv
