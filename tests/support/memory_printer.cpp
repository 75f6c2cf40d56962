/*
 * Keeps printed output in memory and raises a run-time error for a set number of writes or jobs,
 * after which a retry gets through.
 */
#include "support/memory_printer.h"

#include "platform/run_error.h"

namespace kv::testing {

void MemoryPrinter::write(std::string_view bytes) {
    // After failWrites(2, 24, 1) the first write is stored, the next two raise 24 and store
    // nothing, and the fourth is stored.
    if (failCount_ > 0) {
        if (okBeforeFail_ > 0) {
            --okBeforeFail_;
        } else {
            --failCount_;
            throw RunError(failCode_, "printer not ready (test)");
        }
    }
    out_.append(bytes);
}

void MemoryPrinter::failWrites(int count, int code, int afterWrites) {
    failCount_ = count;
    failCode_ = code;
    okBeforeFail_ = afterWrites;
}

std::vector<std::string> MemoryPrinter::lines() const {
    std::vector<std::string> result;
    size_t pos = 0;
    // A closing CR LF adds no empty line: "A\r\n" gives one line, "A\r\n\r\n" gives "A" and an
    // empty one.
    while (pos < out_.size()) {
        size_t end = out_.find("\r\n", pos);
        if (end == std::string::npos) {
            result.push_back(out_.substr(pos));
            break;
        }
        result.push_back(out_.substr(pos, end - pos));
        pos = end + 2;
    }
    return result;
}

}  // namespace kv::testing

namespace kv::testing {

void MemoryJobPrinter::deliver(std::string_view job) {
    ++tries_;
    if (failCount_ > 0) {
        --failCount_;
        throw RunError(failCode_, "printer not ready (test)");
    }
    printouts_.emplace_back(job);
}

}  // namespace kv::testing
