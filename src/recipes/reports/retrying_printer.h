// The printer as a report program prints through it: every piece sent is one printing
// step, so that when the printer is not ready the operator's dialog appears and, on
// Enter, the piece that failed is sent again and the report goes on from there. The
// recipe program also gives up a piece that fails with an illegal function call and goes
// on with the next (its rule for failure 5).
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

private:
    Context& ctx_;
    IllegalFunctionCall rule_;
};

}  // namespace kv
