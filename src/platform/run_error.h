// The one run-time failure of the suite: a failure code (classic BASIC numbering where
// one exists) and the location, the source line of the call that failed. Raised where
// the original trapped; every program's entry hands it to the error handler.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace kv {

namespace failure {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int InternalError = 51;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIO = 57;
inline constexpr int DiskFull = 61;
inline constexpr int BadRecordNumber = 63;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
}  // namespace failure

class RunError : public std::runtime_error {
public:
    RunError(int code, std::string detail,
             std::source_location where = std::source_location::current())
        : std::runtime_error(std::move(detail)), code_(code),
          line_(static_cast<int>(where.line())) {}

    int code() const { return code_; }
    // The location number shown and logged by the error handler.
    int line() const { return line_; }
    bool isPrinterNotReady() const {
        return code_ == failure::DeviceTimeout || code_ == failure::DeviceFault ||
               code_ == failure::OutOfPaper;
    }

private:
    int code_;
    int line_;
};

// The failure code for an errno value of a failed file operation.
int failureCodeForErrno(int err);

}  // namespace kv
