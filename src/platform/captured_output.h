// Catches what is written to standard output (the terminal library's output and the C
// library's stream) in memory for a while, so that the console can send a whole screen
// update to the terminal in one write. A memory file takes the place of descriptor 1
// while output is caught; a copy of the terminal's descriptor is kept for the write.
#pragma once

#include <string>

namespace kv {

class CapturedOutput {
public:
    // Takes a memory file and a copy of descriptor 1; without either, nothing is caught.
    CapturedOutput();
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // From now on output to descriptor 1 is caught. False, changing nothing, when it
    // cannot be (output then goes to the terminal as it is written).
    bool begin();
    // Descriptor 1 is the terminal again; returns what was caught since begin().
    std::string end();
    // Writes `bytes` to the terminal in one write (more only when the terminal takes
    // them in parts); a terminal that is gone is noticed by the key reading.
    void send(const std::string& bytes) const;
    // The terminal's descriptor, 1 itself when no copy could be made: what must reach the
    // terminal even while output is caught (a signal's reset) goes here.
    int terminalFd() const { return terminal_ >= 0 ? terminal_ : 1; }

private:
    int memory_ = -1;
    int terminal_ = -1;
    bool active_ = false;
};

}  // namespace kv
