#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Why the mixer could not take a sound of these bytes, read from its header alone; nothing when it could, or when
/// the format is one whose fields the mixer's own readers check. The fields are those that the mixer divides by or
/// sizes its buffers from, read before any decoder sees them: a division by zero there ends the whole program.
/// The reason follows the file's name in a log line.
std::optional<std::string> unplayableHeader(std::string_view bytes);

/// What the mixer takes: it keeps a count of channels in 8 bits and converts no more than these.
inline constexpr unsigned kMostChannels = 8;
inline constexpr unsigned kMostSampleRate = 384'000;

} // namespace engine
