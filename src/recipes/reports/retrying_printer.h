// The printer as a report program prints through it: every piece sent is one printing
// step, so that when a device is not ready the operator's dialog appears and, on Enter,
// the piece that failed is sent again and the report goes on from there. On a printer
// that prints whole jobs (a command, a spool folder) the pieces are only collected, and
// it is the whole printout that the dialog sends again at its end. The recipe program
// also gives up a piece that fails with an illegal function call and goes on with the
// next (its rule for failure 5).
#pragma once

#include "common/context.h"
#include "platform/printer.h"

namespace kv {

class RetryingPrinter : public Printer {
public:
    enum class IllegalFunctionCall { Fails, Ignored };

    explicit RetryingPrinter(Context& ctx, IllegalFunctionCall rule = IllegalFunctionCall::Fails)
        : ctx_(ctx), rule_(rule) {}
    void write(std::string_view bytes) override;
    void endJob() override { ctx_.printer.endJob(); }
    void discardJob() override { ctx_.printer.discardJob(); }
    bool jobOpen() const override { return ctx_.printer.jobOpen(); }

private:
    Context& ctx_;
    IllegalFunctionCall rule_;
};

}  // namespace kv
