// The stream cipher under which assets are shipped. It keeps them from casual copying and is no protection of secrets.
#pragma once

#include <span>
#include <string_view>

/// Enciphers or deciphers in place; the operation is its own inverse. An empty key changes nothing.
void applyAssetCipher(std::string_view key, std::span<char> bytes);
