/*
 * Walks one update sequence by sequence, letting attribute and character set changes alter only
 * wanted_, and calls sync() before bytes that show attributes to write the difference between
 * wanted_ and actual_. applySgr() does the bookkeeping; a list it cannot follow switches to
 * passing changes through as they come, until a list that starts with a reset is understood. This
 * state lives on between calls, so updates must be filtered in the order they are sent.
 */
#include "platform/attribute_filter.h"

#include <vector>

namespace kv {
namespace {

constexpr char Esc = '\x1b';

// Final bytes of the control sequences whose effect shows the current attributes: the
// erases and scrolls paint cells in the current background.
bool paintsCells(char final) {
    // A final byte missing here goes out with changes still pending, so an erase left out would
    // paint the old background.
    switch (final) {
    case 'K': case 'J': case 'X': case '@': case 'P': case 'L': case 'M': case 'S': case 'T': case 'b':
        return true;
    default:
        return false;
    }
}

// Empty pieces are kept: "" gives one empty piece and "1;;4" gives "1", "" and "4". The loop runs
// one step past the end to close the last piece. The views point into the caller's text.
std::vector<std::string_view> splitParams(std::string_view params) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= params.size(); ++i) {
        if (i == params.size() || params[i] == ';') {
            out.push_back(params.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// An empty parameter counts as 0, so a bare ESC [ m is a reset. Anything but digits, such as
// "4:3", gives -1, which applySgr() refuses. The limit is tested before multiplying, so n stays
// below 100000 and cannot overflow.
int number(std::string_view p) {
    if (p.empty()) return 0;
    int n = 0;
    for (char c : p) {
        if (c < '0' || c > '9' || n > 9999) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

bool AttributeFilter::applySgr(std::string_view params, Attributes& a) {
    // Work goes on in a copy, so a list refused halfway, after some parameters were understood,
    // leaves `a` untouched.
    Attributes wanted = a;
    std::vector<std::string_view> p = splitParams(params);
    for (size_t i = 0; i < p.size(); ++i) {
        int n = number(p[i]);
        if (n == 0) {
            bool lineDrawing = wanted.lineDrawing;  // SGR 0 leaves the character set
            wanted = {};
            wanted.lineDrawing = lineDrawing;
        } else if (n == 1) wanted.bold = true;
        else if (n == 2) wanted.dim = true;
        else if (n == 3) wanted.italic = true;
        else if (n == 4) wanted.underline = true;
        else if (n == 5) wanted.blink = true;
        else if (n == 7) wanted.reverse = true;
        else if (n == 8) wanted.invisible = true;
        else if (n == 22) wanted.bold = wanted.dim = false;
        else if (n == 23) wanted.italic = false;
        else if (n == 24) wanted.underline = false;
        else if (n == 25) wanted.blink = false;
        else if (n == 27) wanted.reverse = false;
        else if (n == 28) wanted.invisible = false;
        else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) wanted.fg = std::string(p[i]);
        else if (n == 39) wanted.fg.clear();
        else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) wanted.bg = std::string(p[i]);
        else if (n == 49) wanted.bg.clear();
        else if (n == 38 || n == 48) {
            // 38;5;n or 38;2;r;g;b (and 48 for the background), kept as written.
            int form = i + 1 < p.size() ? number(p[i + 1]) : -1;
            // The count includes the 38 or 48 itself: 38;5;196 takes 3 parameters, 38;2;r;g;b
            // takes 5. A list that ends too early is refused.
            size_t count = form == 5 ? 3 : form == 2 ? 5 : 0;
            if (count == 0 || i + count > p.size()) return false;
            std::string colour(p[i]);
            for (size_t k = 1; k < count; ++k) colour += ";" + std::string(p[i + k]);
            (n == 38 ? wanted.fg : wanted.bg) = colour;
            // The loop's own ++i takes the last step: in 38;5;196;1 with i at 0, i becomes 2 here
            // and then 3, so the 1 is read as bold.
            i += count - 1;
        } else {
            return false;
        }
    }
    a = wanted;
    return true;
}

void AttributeFilter::sync(std::string& out) {
    if (actual_ && *actual_ == wanted_) return;
    const Attributes& w = wanted_;
    // Switching an attribute off is done by a full reset, after which what stays on must be set
    // again. From bold with colour 31 to colour 31 alone, base becomes empty and the result is
    // "0;31".
    bool reset = !actual_ || (actual_->bold && !w.bold) || (actual_->dim && !w.dim) ||
                 (actual_->italic && !w.italic) || (actual_->underline && !w.underline) ||
                 (actual_->blink && !w.blink) || (actual_->reverse && !w.reverse) ||
                 (actual_->invisible && !w.invisible);
    Attributes base = reset ? Attributes{} : *actual_;
    std::string params = reset ? "0" : "";
    auto add = [&](bool on, bool was, const char* code) {
        if (on && !was) params += params.empty() ? code : std::string(";") + code;
    };
    add(w.bold, base.bold, "1");
    add(w.dim, base.dim, "2");
    add(w.italic, base.italic, "3");
    add(w.underline, base.underline, "4");
    add(w.blink, base.blink, "5");
    add(w.reverse, base.reverse, "7");
    add(w.invisible, base.invisible, "8");
    // After a reset base has no colours, so 39 and 49 are sent only when a colour is dropped
    // without one.
    if (w.fg != base.fg) add(true, false, w.fg.empty() ? "39" : w.fg.c_str());
    if (w.bg != base.bg) add(true, false, w.bg.empty() ? "49" : w.bg.c_str());
    if (!params.empty()) out += std::string(1, Esc) + "[" + (params == "0" ? "" : params) + "m";
    // Compared with actual_ and not base, because an SGR reset does not change the character set.
    if (!actual_ || actual_->lineDrawing != w.lineDrawing) out += w.lineDrawing ? "\x1b(0" : "\x1b(B";
    actual_ = wanted_;
}

std::string AttributeFilter::filter(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    const size_t n = in.size();
    while (i < n) {
        char c = in[i];
        if (c == Esc && i + 1 < n && in[i + 1] == '[') {
            size_t j = i + 2;
            while (j < n && in[j] >= 0x30 && in[j] <= 0x3f) ++j;
            size_t paramsEnd = j;
            while (j < n && in[j] >= 0x20 && in[j] <= 0x2f) ++j;
            // A sequence cut off by the end of the input passes as it stands.
            if (j >= n) {
                out.append(in.substr(i));
                break;
            }
            std::string_view params = in.substr(i + 2, paramsEnd - i - 2);
            std::string_view sequence = in.substr(i, j + 1 - i);
            char final = in[j];
            // Private forms such as ESC [ > 4 m, and those with intermediate bytes, also end in m
            // but are not attribute changes, so they must not reach applySgr().
            bool plainSgr =
                final == 'm' && paramsEnd == j && (params.empty() || (params[0] >= '0' && params[0] <= ';'));
            if (plainSgr && verbatim_) {
                out.append(sequence);
                // A reset the filter models ends the verbatim stretch: the terminal's state
                // is known again.
                bool reset = params.empty() || params[0] == '0' || params[0] == ';';
                // Only a leading reset counts: "0;1" ends the stretch, "1;0" does not.
                if (applySgr(params, wanted_) && reset) {
                    verbatim_ = false;
                    actual_ = wanted_;
                }
            } else if (plainSgr) {
                if (!applySgr(params, wanted_)) {
                    // Pending changes go first, since the unknown sequence builds on them. sync()
                    // fills actual_, so it must be cleared afterwards.
                    sync(out);
                    out.append(sequence);
                    actual_.reset();
                    verbatim_ = true;
                }
            } else {
                if (paintsCells(final) && paramsEnd == j && !verbatim_) sync(out);
                out.append(sequence);
            }
            i = j + 1;
        } else if (c == Esc && i + 2 < n && in[i + 1] == '(' && (in[i + 2] == '0' || in[i + 2] == 'B')) {
            wanted_.lineDrawing = in[i + 2] == '0';
            if (verbatim_) out.append(in.substr(i, 3));
            i += 3;
        } else if (c == Esc && i + 1 < n && (in[i + 1] == ']' || in[i + 1] == 'P' || in[i + 1] == '_')) {
            // A string sequence, up to BEL or ESC backslash, passes whole.
            size_t j = i + 2;
            while (j < n && in[j] != '\a' && !(in[j] == Esc && j + 1 < n && in[j + 1] == '\\')) ++j;
            // Steps past the terminator, one byte for BEL and two for ESC backslash; without one,
            // the rest of the input belongs to the string.
            j = j >= n ? n : in[j] == '\a' ? j + 1 : j + 2;
            out.append(in.substr(i, j - i));
            i = j;
        } else if (c == Esc && i + 1 < n) {
            // Any other escape sequence: intermediate bytes, then one final byte.
            size_t j = i + 1;
            while (j < n && in[j] >= 0x20 && in[j] <= 0x2f) ++j;
            j = j < n ? j + 1 : n;
            // Index, reverse index and next line may scroll, painting a line.
            char final = in[j - 1];
            // j == i + 2 means no intermediate bytes, so ESC M counts but ESC ( M does not.
            if (j == i + 2 && (final == 'D' || final == 'M' || final == 'E') && !verbatim_) sync(out);
            out.append(in.substr(i, j - i));
            i = j;
        } else if (c == '\n') {
            if (!verbatim_) sync(out);  // at the bottom it scrolls
            out.push_back(c);
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            // Controls such as carriage return paint nothing, so pending changes can wait. A lone
            // ESC ending the input also lands here.
            out.push_back(c);
            ++i;
        } else {
            // One sync serves the whole run, as no attribute can change inside it. The unsigned
            // comparison keeps UTF-8 bytes from 0x80 up in the run.
            if (!verbatim_) sync(out);
            size_t j = i;
            while (j < n && in[j] != Esc && (static_cast<unsigned char>(in[j]) >= 0x20 && in[j] != 0x7f)) ++j;
            out.append(in.substr(i, j - i));
            i = j;
        }
    }
    // Changes with nothing after them to show them stay in wanted_ for the next call; if they
    // cancel out there, they cost no bytes.
    return out;
}

}  // namespace kv
