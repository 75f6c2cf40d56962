// Trims the colour and attribute changes out of the terminal library's output that the
// terminal does not need. Curses sends foreground and background as two sequences, and
// ends every update by resetting the attributes, so that the next update must set them
// again. The filter reads the output as a terminal would: it notes each attribute and
// character set change without sending it, and sends one combined sequence only before
// something that shows them (text, or an erase that paints the background), and only
// when it differs from what the terminal already has. Everything else passes unchanged.
// The terminal therefore keeps the last colours of an update; whoever writes to it around
// the filter must reset them (sgr0) or call forget().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

class AttributeFilter {
public:
    // The terminal's attributes are unknown: the next text is preceded by a full reset.
    void forget() {
        actual_.reset();
        verbatim_ = false;
    }
    // The terminal's attributes are known to be the reset ones (after an sgr0 sent
    // around the filter).
    void assumeReset() {
        actual_ = wanted_ = Attributes{};
        verbatim_ = false;
    }

    // The bytes to send for `output`, a whole update of the terminal library (escape
    // sequences are never split across updates).
    std::string filter(std::string_view output);

private:
    struct Attributes {
        bool bold = false, dim = false, italic = false, underline = false, blink = false, reverse = false,
             invisible = false;
        std::string fg, bg;      // the SGR parameters of the colour, empty for the default
        bool lineDrawing = false;  // G0 is the line drawing set ("ESC ( 0")
        friend bool operator==(const Attributes&, const Attributes&) = default;
    };

    // Applies an SGR parameter list to `a`; false, leaving `a`, when the list holds a
    // parameter the filter does not model.
    static bool applySgr(std::string_view params, Attributes& a);
    // Makes the terminal's attributes those the output asks for, appending to `out`.
    void sync(std::string& out);

    Attributes wanted_;                // what the output has asked for so far
    std::optional<Attributes> actual_;  // what the terminal has; nothing when unknown
    // Set from an attribute the filter does not model up to the next reset: the output
    // then passes as it stands.
    bool verbatim_ = false;
};

}  // namespace kv
