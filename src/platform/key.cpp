/*
 * Translates between keys and their written form, in which ordinary characters stand for
 * themselves and other keys are names in angle brackets. One table of names serves both
 * directions: Key::name() searches it by key, parseKeyScript() by name. Bad scripts are refused
 * with an exception and give no partial list of steps.
 */
#include "platform/key.h"

#include <array>
#include <stdexcept>

namespace kv {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Built at the first call and shared from then on. The names are views of string literals, which
// live as long as the program.
const std::vector<NamedKey>& namedKeys() {
    static const std::vector<NamedKey> table = [] {
        std::vector<NamedKey> t = {
            {"Enter", keys::Enter}, {"Esc", keys::Esc},       {"Bs", keys::Backspace},
            {"Tab", keys::Tab},     {"ShiftTab", keys::ShiftTab}, {"Up", keys::Up},
            {"Down", keys::Down},   {"Left", keys::Left},     {"Right", keys::Right},
            {"PgUp", keys::PgUp},   {"PgDn", keys::PgDn},     {"Home", keys::Home},
            {"End", keys::End},     {"Ins", keys::Ins},       {"Del", keys::Del},
            {"CtrlP", keys::CtrlP}, {"Lt", Key::character('<')},
        };
        static const std::array<std::string_view, 10> fnames = {"F1", "F2", "F3", "F4", "F5",
                                                                 "F6", "F7", "F8", "F9", "F10"};
        for (int i = 0; i < 10; ++i) t.push_back({fnames[static_cast<size_t>(i)], keys::F(i + 1)});
        return t;
    }();
    return table;
}

}  // namespace

std::string Key::name() const {
    // "Lt" is skipped, so a '<' falls through to the numeric form and is shown as "<#60>", which
    // the parser reads back as the same character.
    for (const auto& nk : namedKeys())
        if (nk.key == *this && nk.name != "Lt") return "<" + std::string(nk.name) + ">";
    if (code_.size() == 1) {
        auto c = static_cast<unsigned char>(code_[0]);
        if (c >= 32 && c != '<') return code_;
        return "<#" + std::to_string(c) + ">";
    }
    if (isExtended()) return "<scan " + std::to_string(scanCode()) + ">";
    return "<?>";
}

std::vector<ScriptStep> parseKeyScript(std::string_view script) {
    std::vector<ScriptStep> steps;
    size_t i = 0;
    while (i < script.size()) {
        char c = script[i];
        // A '>' outside brackets is an ordinary character; a literal '<' has to be written "<Lt>"
        // or "<#60>".
        if (c != '<') {
            steps.push_back({Key::character(static_cast<std::uint8_t>(c)), 0});
            ++i;
            continue;
        }
        size_t close = script.find('>', i);
        if (close == std::string_view::npos) throw std::invalid_argument("key script: unclosed <");
        std::string_view name = script.substr(i + 1, close - i - 1);
        i = close + 1;
        // Tested before the table, so whatever begins with "idle" is taken as a pause: "<idle>"
        // gives a step without a key and count 1, "<idle5>" count 5. Text that is no number makes
        // std::stoi raise.
        if (name.rfind("idle", 0) == 0) {
            int n = 1;
            if (name.size() > 4) n = std::stoi(std::string(name.substr(4)));
            steps.push_back({std::nullopt, n});
            continue;
        }
        if (!name.empty() && name[0] == '#') {
            int n = std::stoi(std::string(name.substr(1)));
            // The range must be checked before the cast to 8 bits, which would quietly turn 256
            // into 0.
            if (n < 0 || n > 255) throw std::invalid_argument("key script: bad character code");
            steps.push_back({Key::character(static_cast<std::uint8_t>(n)), 0});
            continue;
        }
        bool found = false;
        for (const auto& nk : namedKeys()) {
            // Names must match exactly, case included: "<Enter>" is found, "<enter>" is refused as
            // unknown.
            if (nk.name == name) {
                steps.push_back({nk.key, 0});
                found = true;
                break;
            }
        }
        if (!found) throw std::invalid_argument("key script: unknown key <" + std::string(name) + ">");
    }
    return steps;
}

}  // namespace kv
