/*
 * Maps errno values to printer failure codes, throws them as RunError, and runs the loop that
 * catches such an error, consults the answer and tries again.
 */
#include "platform/printer_failure.h"

#include <cerrno>
#include <cstring>

#include "platform/run_error.h"

namespace kv {

int printerOpenFailure(int err) {
    return (err == ENOSPC || err == EDQUOT) ? failure::OutOfPaper : failure::DeviceTimeout;
}

int printerWriteFailure(int err) {
    // An EIO here gives 25, while the same EIO from an open gives 24.
    switch (err) {
        case ENOSPC:
        case EDQUOT: return failure::OutOfPaper;
        case EAGAIN:
        case ETIMEDOUT:
        case EBUSY: return failure::DeviceTimeout;
        default: return failure::DeviceFault;
    }
}

void raisePrinterFailure(int code, const std::string& what, int err) {
    std::string text = what;
    if (err != 0) text += std::string(": ") + std::strerror(err);
    throw RunError(code, text);
}

void retryWhileNotReady(const NotReadyAnswer& answer, const std::function<void()>& attempt,
                        const std::function<void()>& givenUp) {
    for (;;) {
        try {
            attempt();
            return;
        } catch (const RunError& error) {
            if (!error.isPrinterNotReady() || !answer) throw;
            try {
                // A plain return leads into the next round of the loop; an exception runs givenUp
                // first and then travels on unchanged.
                answer(error);
            } catch (...) {
                if (givenUp) givenUp();
                throw;
            }
        }
    }
}

}  // namespace kv
