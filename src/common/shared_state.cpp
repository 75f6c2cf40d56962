/*
 * Turns the shared state block into text and back, driven both ways by one ordered table of named
 * getters and setters. Encoding walks the table and puts every other slot behind the field it
 * followed; decoding walks the same table line by line and remembers the last known field, so a
 * decoded block is encoded again in the same order. The table is thus the text format: adding,
 * removing or moving an entry makes blocks written earlier unreadable. Escaping keeps line feeds
 * and equals signs out of slot names and values, which lets a line be split at its first "=".
 */
#include "common/shared_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

namespace kv {
namespace {

constexpr std::string_view Header = "KV-SHARED-STATE 1";

// The known fields in block order, each with a way to read and write it as text.
struct FieldAccess {
    std::string_view name;
    std::function<std::string(const SharedState&)> get;
    std::function<bool(SharedState&, std::string_view)> set;
};

// Nine significant digits are enough for a float to be read back with the same value; 7 is written
// as "7", without trailing zeros.
std::string numberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// The programs turn every number of the block into a whole number (a colour, a function,
// a column), so a number no 16-bit integer holds (an infinity, not a number, 1e38) is no
// value of a block the suite wrote: the block is damaged.
constexpr float LargestNumber = 32767;

// The whole text must be one number: "12x" stops at the x and is refused. from_chars also accepts
// "inf" and "nan", hence the finite test. `out` is written only after the last test, so a refused
// text leaves the field as it was.
bool parseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    if (!std::isfinite(v) || std::fabs(v) > LargestNumber) return false;
    out = v;
    return true;
}

// #field turns the member's name into the name in the text, so renaming a SharedState member
// changes the format too.
#define KV_TEXT(field)                                                          \
    FieldAccess{#field, [](const SharedState& s) { return s.field; },           \
                [](SharedState& s, std::string_view v) { s.field = std::string(v); return true; }}
#define KV_NUMBER(field)                                                        \
    FieldAccess{#field, [](const SharedState& s) { return numberText(s.field); }, \
                [](SharedState& s, std::string_view v) { return parseNumber(v, s.field); }}
// The index is pasted in as a literal, so the lambdas need no capture: KV_JOB(3) reads and writes
// JobParams[3] under the name "JobParams.3".
#define KV_JOB(i)                                                               \
    FieldAccess{"JobParams." #i, [](const SharedState& s) { return s.JobParams[i]; }, \
                [](SharedState& s, std::string_view v) { s.JobParams[i] = std::string(v); return true; }}

// Built at the first call and then reused. A member of SharedState left out here would be lost
// between programs without an error, since both directions know only this table.
const std::vector<FieldAccess>& fields() {
    static const std::vector<FieldAccess> table = {
        KV_TEXT(RunRequest),    KV_TEXT(ProgramVersion), KV_NUMBER(MenuMarker),
        KV_TEXT(ExitKey),       KV_TEXT(HelpKey),        KV_NUMBER(RequestCode),
        KV_TEXT(DataPath),      KV_TEXT(ProgramPath),    KV_NUMBER(NormalFg),
        KV_NUMBER(NormalBg),    KV_NUMBER(HighlightFg),  KV_NUMBER(HighlightBg),
        KV_NUMBER(WindowFg),    KV_NUMBER(WindowBg),     KV_NUMBER(FrameFg),
        KV_NUMBER(FrameBg),     KV_TEXT(StoreSuffix),    KV_TEXT(StoreName),
        KV_TEXT(JobName),       KV_TEXT(BannerOption),   KV_TEXT(PrinterCodes),
        KV_TEXT(ReturnRoute),   KV_TEXT(PostingPeriodCode), KV_TEXT(StoreOptions),
        KV_TEXT(TemplateName),  KV_NUMBER(PostingFlag),  KV_TEXT(NextProgram),
        KV_JOB(0), KV_JOB(1), KV_JOB(2), KV_JOB(3), KV_JOB(4),
        KV_JOB(5), KV_JOB(6), KV_JOB(7), KV_JOB(8), KV_JOB(9),
        KV_NUMBER(EditorColumn), KV_TEXT(RecordField),
    };
    return table;
}

#undef KV_TEXT
#undef KV_NUMBER
#undef KV_JOB

std::string escape(std::string_view v) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : v) {
        // Goes through unsigned char because a plain char may be signed, and byte 255 would then
        // index `hex` with a negative number. Byte 10 gives 10 >> 4 = 0 and 10 & 15 = 10, written
        // as "\x0A".
        auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c > 126 || c == '\\' || c == '=') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\') {
            out += v[i];
            continue;
        }
        // An escape takes four characters from i on; a shorter rest, or anything but x after the
        // backslash, is damage. "\x3D" gives 3 * 16 + 13 = 61, the "=", and i += 3 together with
        // the loop's own step passes all four.
        if (v.size() < i + 4 || v[i + 1] != 'x') return std::nullopt;
        int hi = hexDigit(v[i + 2]), lo = hexDigit(v[i + 3]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 3;
    }
    return out;
}

}  // namespace

// Searches only `otherSlots`, not the known fields; of two slots with the same name the first
// counts.
std::optional<std::string> SharedState::slot(std::string_view name) const {
    for (const auto& s : otherSlots)
        if (s.name == name) return s.value;
    return std::nullopt;
}

// A slot already there keeps its place, and `after` is ignored. For a new one `after` must be
// empty or a name from the field table, such as "JobParams.3", because encodeSharedState writes
// slots only at those places.
void SharedState::setSlot(const std::string& name, std::string value, const std::string& after) {
    for (auto& s : otherSlots) {
        if (s.name == name) {
            s.value = std::move(value);
            return;
        }
    }
    otherSlots.push_back({after, name, std::move(value)});
}

std::string encodeSharedState(const SharedState& state) {
    std::string out(Header);
    out += '\n';
    auto writeOthersAfter = [&](std::string_view after) {
        for (const auto& s : state.otherSlots)
            if (s.after == after) out += "+" + escape(s.name) + "=" + escape(s.value) + "\n";
    };
    writeOthersAfter("");
    for (const auto& f : fields()) {
        out += std::string(f.name) + "=" + escape(f.get(state)) + "\n";
        writeOthersAfter(f.name);
    }
    return out;
}

std::optional<SharedState> decodeSharedState(std::string_view text) {
    if (text.substr(0, Header.size()) != Header) return std::nullopt;
    SharedState state;
    // Stays empty until the first known field is read, so slots ahead of it get the empty `after`
    // that encodeSharedState writes first.
    std::string lastKnown;
    std::size_t next = 0;
    size_t pos = text.find('\n');
    if (pos == std::string_view::npos) return std::nullopt;
    ++pos;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto value = unescape(line.substr(eq + 1));
        if (!value) return std::nullopt;
        std::string_view name = line.substr(0, eq);
        // The "+" sets these slots apart from the table, so one may even bear a known field's name
        // without being taken for it.
        if (!name.empty() && name[0] == '+') {
            auto slotName = unescape(name.substr(1));
            if (!slotName) return std::nullopt;
            state.otherSlots.push_back({lastKnown, *slotName, *value});
            continue;
        }
        // Every known field comes once, in block order: a block cut short at a line end,
        // or with a line repeated, is damaged too.
        if (next >= fields().size() || fields()[next].name != name) return std::nullopt;
        if (!fields()[next++].set(state, *value)) return std::nullopt;
        lastKnown = std::string(name);
    }
    if (next != fields().size()) return std::nullopt;
    return state;
}

}  // namespace kv
