#include "app/AssetCipher.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

void applyAssetCipher(std::string_view key, std::span<char> bytes) {
    if (key.empty())
        return;

    std::array<uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + static_cast<uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    // Unlike RC4, j carries on from the key schedule and i starts at 0. Packed assets depend on both.
    uint8_t i = 0;
    for (char& byte : bytes) {
        j += state[i];
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<uint8_t>(state[i] + state[j])]);
        ++i;
    }
}
