// How a failed printer operation is reported: the printer-not-ready codes (24 device
// timeout, 25 device fault, 27 out of paper) that the error handler's retry dialog answers.
#pragma once

#include <functional>
#include <string>

#include "platform/printer.h"

namespace kv {

// The code for a printer that cannot be opened (switched off, unplugged, no permission,
// a spool folder that cannot be made): 24, or 27 when the disk is full.
int printerOpenFailure(int err);
// The code for a write that failed: 27 when there is no room left, 24 when the device
// did not answer in time, 25 otherwise.
int printerWriteFailure(int err);

// Raises RunError `code` with a message naming the printer and the cause.
[[noreturn]] void raisePrinterFailure(int code, const std::string& what, int err);

// Runs `attempt` until it goes through: a printer that is not ready goes to `answer` (the
// printer dialog), which returns to try again or leaves by an exception to give up, after
// `givenUp`. Without an answer, and for any other failure, the failure goes on up.
void retryWhileNotReady(const NotReadyAnswer& answer, const std::function<void()>& attempt,
                        const std::function<void()>& givenUp = {});

}  // namespace kv
