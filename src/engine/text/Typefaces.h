// Finding scalable fonts, among the assets or on the system.
#pragma once

#include <pango/pango.h>

#include <string>

namespace engine {

/// All text is shaped at this size, without hinting, and scaled afterwards. Looking for fallback fonts is slow and
/// happens once per size, and lines break the same at any screen resolution.
constexpr float kShapingSize = 64;

PangoContext* shapingContext();

/// See `TextLabel::font` for the names. A missing or damaged file is logged, and Noto Sans stands in.
const PangoFontDescription* typeface(const std::string& font);

} // namespace engine
