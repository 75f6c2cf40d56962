#include "recipes/reports/retrying_printer.h"

#include "common/error_handler.h"

namespace kv {

void RetryingPrinter::write(std::string_view bytes) {
    printingStep(ctx_, [&] { ctx_.printer.write(bytes); });
}

}  // namespace kv
