// The printer seam: raw bytes to the report printer. A printer that cannot be opened or
// written raises RunError 24, 25 or 27 (printer not ready), which the error handler
// answers with its retry dialog.
//
// Two kinds of printer stand behind it. One that prints as it goes (a device or a file)
// sends the bytes on in large blocks while the printout runs: a failure names the piece
// being sent, and printing goes on with that piece. One that prints whole jobs (a
// command, a spool folder: see JobPrinter) collects the printout and hands it over whole
// at endJob; when that fails it asks the operator through the answer the program set,
// and sends the whole job again.
#pragma once

#include <functional>
#include <string_view>

namespace kv {

class RunError;

// Asked when a whole job could not be handed over: returns to have the job sent again,
// or leaves by an exception to give the job up.
using NotReadyAnswer = std::function<void(const RunError&)>;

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
    // Marks the end of one printout: what is still held back is sent, a spool file is
    // written, a print command is run and its end awaited.
    virtual void endJob() {}
    // Drops what the printout holds and has not sent yet (the operator gave it up).
    virtual void discardJob() {}
    // Whether a printout is under way that endJob has not ended yet.
    virtual bool jobOpen() const { return false; }
    // Who answers a whole job that could not be handed over; none (the default) raises
    // the failure to the caller. Printers that print as they go never ask.
    virtual void setNotReadyAnswer(NotReadyAnswer) {}
};

}  // namespace kv
