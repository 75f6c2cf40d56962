// The error log "KVDELOG": one text line per run-time failure, appended in the current
// directory so that it grows across programs and days. The line's columns are fixed:
// program name, failure code, location number, date and time.
#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace kv {

// The log's name: in the current directory, with no data or program folder in front.
inline constexpr const char* ErrorLogName = "KVDELOG";

// The log line's picture.
inline constexpr const char* ErrorLogPicture =
    "PROG \\      \\  ERROR  ###  LINE  #####  DATE  \\        \\  TIME  \\      \\";

// "MM-DD-YYYY" and "HH:MM:SS" of a moment, as the log and the failure screen show them.
std::string failureDate(const DateTime& when);
std::string failureTime(const DateTime& when);

// The log line (without its line end): the program name cut or padded to 8, the code
// right-aligned in 3, the location in 5, then date and time. A wider number is written
// whole after a "%" and moves the rest of the line right.
std::string errorLogLine(const std::string& program, int code, int location, const DateTime& when);

// Appends `line` and CR LF to the log, creating it when missing. Returns false when the
// log cannot be written; the failure is not raised, since a handler that is reporting a
// failure must go on to the screen and the menu whatever happens to its log.
bool appendErrorLog(FileSystem& files, const std::string& line);

}  // namespace kv
