// The one run-time failure of the suite: a failure code (classic BASIC numbering where
// one exists) and the location, the source line of the call that failed. Raised where
// the original trapped; every program's entry hands it to the error handler.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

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
          line_(static_cast<int>(where.line())), source_(where.file_name()) {}
    // A failure of a file: its path and the system's reason, for the operator and the log.
    RunError(int code, std::string detail, std::string path, std::string reason,
             std::source_location where = std::source_location::current())
        : RunError(code, std::move(detail), where) {
        path_ = std::move(path);
        reason_ = std::move(reason);
    }

    int code() const { return code_; }
    // The location number shown and logged by the error handler.
    int line() const { return line_; }
    // The source file of that location.
    const char* sourceFile() const { return source_; }
    // The file that failed and the system's reason; empty when the failure is no file's.
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

    // The failure is reported at `where`, the call in the program that led to it, rather
    // than inside the shared helper that found it. Layers that programs call catch,
    // relocate and rethrow; the outermost one, nearest the program, has the last word.
    void relocate(std::source_location where) {
        line_ = static_cast<int>(where.line());
        source_ = where.file_name();
    }
    bool isPrinterNotReady() const {
        return code_ == failure::DeviceTimeout || code_ == failure::DeviceFault ||
               code_ == failure::OutOfPaper;
    }

private:
    int code_;
    int line_;
    const char* source_;
    std::string path_;
    std::string reason_;
};

// Runs `step`; a RunError raised in it is reported at `where` (see RunError::relocate).
template <class Step>
decltype(auto) reportedAt(std::source_location where, Step&& step) {
    try {
        return step();
    } catch (RunError& error) {
        error.relocate(where);
        throw;
    }
}

// The same, at the line that calls it: `reportedHere([&] { return files.readAll(path); })`
// makes a failure of the file system's helper the failure of this call.
template <class Step>
decltype(auto) reportedHere(Step&& step, std::source_location where = std::source_location::current()) {
    return reportedAt(where, std::forward<Step>(step));
}

// The failure code for an errno value of a failed file operation.
int failureCodeForErrno(int err);

}  // namespace kv
