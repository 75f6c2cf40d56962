// How a failed printer operation is reported: the printer-not-ready codes (24 device
// timeout, 25 device fault, 27 out of paper) that the error handler's retry dialog answers.
#pragma once

#include <string>

namespace kv {

// The code for a printer that cannot be opened (switched off, unplugged, no permission,
// a spool folder that cannot be made): 24, or 27 when the disk is full.
int printerOpenFailure(int err);
// The code for a write that failed: 27 when there is no room left, 24 when the device
// did not answer in time, 25 otherwise.
int printerWriteFailure(int err);

// Raises RunError `code` with a message naming the printer and the cause.
[[noreturn]] void raisePrinterFailure(int code, const std::string& what, int err);

}  // namespace kv
