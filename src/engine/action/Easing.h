// Curves that shape the progress of actions, timeline keys and skeleton keys.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Maps even progress in [0, 1] to eased progress, which starts at 0, ends at 1 and may overshoot in between.
struct Easing {
    enum class Curve { Linear, Hold, Power, Sine, Expo, Back, Elastic, Bounce };
    /// The end at which the curve has its effect.
    enum class Side { In, Out, InOut };

    Curve curve = Curve::Linear;
    Side side = Side::In;
    /// The exponent of `Curve::Power`.
    float power = 2;

    float operator()(float progress) const;

    /// The easing that layouts and skeletons call `name`, such as "backOut".
    static std::optional<Easing> named(std::string_view name);
};

} // namespace engine
