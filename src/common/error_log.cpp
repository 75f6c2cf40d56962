/*
 * Builds the failure line through `formatPicture` and hands it with its line end to `appendToLog`,
 * whose result goes straight back to the caller.
 */
#include "common/error_log.h"

#include <cstdio>

#include "common/print_picture.h"

namespace kv {
namespace {

// Pads to two places but cuts nothing: 7 gives "07", 123 stays "123".
std::string twoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string failureDate(const DateTime& when) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", when.year);
    return twoDigits(when.month) + "-" + twoDigits(when.day) + "-" + year;
}

std::string failureTime(const DateTime& when) {
    return twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second);
}

std::string errorLogLine(const std::string& program, int code, int location, const DateTime& when) {
    return formatPicture(ErrorLogPicture, {program, code, location, failureDate(when), failureTime(when)});
}

bool appendErrorLog(FileSystem& files, const std::string& line) {
    return appendToLog(files, ErrorLogName, line + "\r\n");
}

}  // namespace kv
