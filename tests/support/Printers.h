#pragma once

// How the engine's values appear in the messages of failed checks.

#include "engine/audio/Audio.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <ostream>

namespace json11 {
inline void PrintTo(const Json& value, std::ostream* out) {
    *out << value.dump();
}
} // namespace json11

namespace engine {
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}
inline void PrintTo(SoundVerdict verdict, std::ostream* out) {
    constexpr const char* kNames[] = {"plays", "no sound", "too long"};
    *out << kNames[static_cast<int>(verdict)];
}
} // namespace engine
