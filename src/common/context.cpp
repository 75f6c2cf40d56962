/*
 * Ties the printer's not-ready answer to the context's lifetime and builds the names of per-store
 * files.
 */
#include "common/context.h"

#include "common/error_handler.h"

namespace kv {

Context::Context(Console& c, Printer& p, const Clock& k, Launcher& l, FileSystem& f, SharedState s)
    : console(c), printer(p), clock(k), launcher(l), files(f), state(std::move(s)) {
    printer.setNotReadyAnswer([this](const RunError& why) { printerNotReadyDialog(*this, why); });
}

// The answer holds a pointer to this context, so it must not stay with the printer afterwards.
Context::~Context() { printer.setNotReadyAnswer({}); }

std::string Context::storeFile(const std::string& baseName) const {
    std::string name = baseName;
    if (name.empty() || name.back() != '.') name += '.';
    return state.DataPath + name + state.StoreSuffix;
}

}  // namespace kv
