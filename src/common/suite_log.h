// The suite's own log, "KVSUITE.LOG" beside "KVDELOG" in the folder the suite was
// started from: one readable line per event that an operator or a developer may need to
// look back on (a failure with its file and the system's reason, a save undone after a
// crash). "KVDELOG" keeps only its fixed one-line-per-failure form, which other tools read.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace kv {

inline constexpr const char* SuiteLogName = "KVSUITE.LOG";

// Appends "YYYY-MM-DD HH:MM:SS PROGRAM text" and a line feed, creating the log when
// missing. Returns false when it cannot be written; never raises, so that a program
// reporting a failure goes on whatever happens to its log.
bool appendSuiteLog(FileSystem& files, const DateTime& when, const std::string& program, const std::string& text);

}  // namespace kv
