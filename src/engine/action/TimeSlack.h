#pragma once

namespace engine {

/// Lets a moment count as reached by a sum of frame steps that falls short of it only through rounding.
constexpr float kTimeSlack = 1e-5f;

} // namespace engine
