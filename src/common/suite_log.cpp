/*
 * Builds one time-stamped line and passes it, line feed included, to appendToLog in a single call,
 * whose result goes back to the caller.
 */
#include "common/suite_log.h"

#include <cstdio>

namespace kv {

bool appendSuiteLog(FileSystem& files, const DateTime& when, const std::string& program, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return appendToLog(files, SuiteLogName, std::string(stamp) + program + " " + text + "\n");
}

}  // namespace kv
