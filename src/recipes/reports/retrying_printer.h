// The printer as a report program prints through it: every piece sent is one printing
// step, so that when the printer is not ready the operator's dialog appears and, on
// Enter, the piece that failed is sent again and the report goes on from there.
#pragma once

#include "common/context.h"
#include "platform/printer.h"

namespace kv {

class RetryingPrinter : public Printer {
public:
    explicit RetryingPrinter(Context& ctx) : ctx_(ctx) {}
    void write(std::string_view bytes) override;
    void endJob() override { ctx_.printer.endJob(); }

private:
    Context& ctx_;
};

}  // namespace kv
