// A key as the suite's programs see it: one character, or character 0 followed by a
// scan code for the extended keys (arrows, function keys, ...). Keys have a readable
// text form ("A", "<Enter>", "<F1>", "<Up>") so that test scripts read like typing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Key {
public:
    Key() = default;
    // A plain key: one code page 437 character.
    static Key character(std::uint8_t ch) { return Key(std::string(1, static_cast<char>(ch))); }
    // An extended key: character 0 followed by the scan code.
    static Key extended(std::uint8_t scan) {
        std::string code(2, '\0');
        code[1] = static_cast<char>(scan);
        return Key(std::move(code));
    }
    // The key whose code is exactly this text (one or two characters).
    static Key fromCode(std::string code) { return Key(std::move(code)); }

    const std::string& code() const { return code_; }
    bool empty() const { return code_.empty(); }
    bool isExtended() const { return code_.size() == 2 && code_[0] == '\0'; }
    std::uint8_t scanCode() const { return isExtended() ? static_cast<std::uint8_t>(code_[1]) : 0; }
    // The character of a plain key; 0 for an extended or empty key.
    std::uint8_t ch() const { return code_.size() == 1 ? static_cast<std::uint8_t>(code_[0]) : 0; }

    // Readable form: printable characters as themselves, others as "<Name>".
    std::string name() const;

    friend bool operator==(const Key&, const Key&) = default;
    bool operator==(std::string_view code) const { return code_ == code; }

private:
    explicit Key(std::string code) : code_(std::move(code)) {}
    std::string code_;
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t F1 = 59;   // F2..F10 follow: 60..68
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
}  // namespace scan

namespace keys {
inline const Key Enter = Key::character(13);
inline const Key Esc = Key::character(27);
inline const Key Backspace = Key::character(8);
inline const Key Tab = Key::character(9);
inline const Key CtrlP = Key::character(16);
inline const Key Up = Key::extended(scan::Up);
inline const Key Down = Key::extended(scan::Down);
inline const Key Left = Key::extended(scan::Left);
inline const Key Right = Key::extended(scan::Right);
inline const Key PgUp = Key::extended(scan::PgUp);
inline const Key PgDn = Key::extended(scan::PgDn);
inline const Key Home = Key::extended(scan::Home);
inline const Key End = Key::extended(scan::End);
inline const Key Ins = Key::extended(scan::Ins);
inline const Key Del = Key::extended(scan::Del);
inline const Key ShiftTab = Key::extended(scan::ShiftTab);
inline Key F(int n) { return Key::extended(static_cast<std::uint8_t>(scan::F1 + n - 1)); }
}  // namespace keys

// One step of a key script: a key, or "no key for the next N polls".
struct ScriptStep {
    std::optional<Key> key;   // empty: idle
    int idlePolls = 0;
};

// Parses a key script such as "TOMATO<Enter><F1><idle 3><Up>". Names in angle brackets:
// Enter, Esc, Bs (Backspace), Tab, ShiftTab, Up, Down, Left, Right, PgUp, PgDn, Home, End,
// Ins, Del, F1..F10, CtrlP, Lt ("<"), "#nn" for character nn, and "idle N". Other text is
// typed as it stands (code page 437 bytes). Throws std::invalid_argument on a bad name.
std::vector<ScriptStep> parseKeyScript(std::string_view script);

}  // namespace kv
