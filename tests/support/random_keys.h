// Seeded pseudo-random key scripts and damaged file contents for the robustness tests:
// the same seed always gives the same script or bytes, so a failure can be replayed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace kv::testing {

// `count` keys drawn from function keys, Esc, Enter, arrows, digits, letters and "?".
inline std::string randomKeys(std::uint32_t seed, int count) {
    static const char* const named[] = {"<F1>", "<F2>", "<F3>", "<F4>", "<F10>", "<Esc>", "<Enter>", "<Enter>",
                                        "<Up>", "<Down>", "<Left>", "<Right>", "<PgUp>", "<PgDn>", "<Home>",
                                        "<End>", "<Tab>", "<Bs>", "<Del>", "<Ins>", "?", " ", "-", "."};
    static const std::string plain = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdeinuyz";
    std::mt19937 gen(seed);
    std::string keys;
    for (int i = 0; i < count; ++i) {
        auto pick = gen() % 3;
        if (pick == 0)
            keys += named[gen() % (sizeof named / sizeof named[0])];
        else
            keys += plain[gen() % plain.size()];
    }
    return keys;
}

// `size` bytes of noise.
inline std::string randomBytes(std::uint32_t seed, std::size_t size) {
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
    return bytes;
}

}  // namespace kv::testing
