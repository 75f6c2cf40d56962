// The printer seam: raw bytes to the report printer. A printer that cannot be opened or
// written raises RunError 24, 25 or 27 (printer not ready), which the error handler
// answers with its retry dialog.
#pragma once

#include <string_view>

namespace kv {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends bytes as they are (code page 437 text, printer control codes).
    virtual void write(std::string_view bytes) = 0;
    // Ends a printed line (carriage return and line feed).
    void line(std::string_view text = {}) {
        write(text);
        write("\r\n");
    }
    // Starts a new page.
    void formFeed() { write("\f"); }
    // Marks the end of one printout (a spool file is closed, a print command is run).
    virtual void endJob() {}
};

}  // namespace kv
