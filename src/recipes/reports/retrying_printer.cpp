/*
 * Runs each write as one printing step, which the Ignored rule places inside the handler for
 * illegal function calls.
 */
#include "recipes/reports/retrying_printer.h"

#include "common/error_handler.h"

namespace kv {

void RetryingPrinter::write(std::string_view bytes) {
    auto piece = [&] { printingStep(ctx_, [&] { ctx_.printer.write(bytes); }); };
    if (rule_ == IllegalFunctionCall::Ignored) {
        ignoringIllegalFunctionCall(ctx_, piece);
    } else {
        piece();
    }
}

}  // namespace kv
