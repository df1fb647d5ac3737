#include "engine/scene/FrameStatistics.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"

#include <algorithm>

namespace engine {

void showFrameStatistics() {
    constexpr int kFramesPerReading = 30;
    constexpr float kFontSize = 22;

    const auto label = make<TextLabel>("", kFontSize);
    label->setAnchor({0, 0});
    // Game time advances by a fixed step per frame, so only the wall clock can tell a slow machine.
    const auto refresh = [line = label.get(), last = wallClock().unixMicroseconds()]() mutable {
        const std::int64_t now = wallClock().unixMicroseconds();
        const double seconds = static_cast<double>(std::max<std::int64_t>(now - std::exchange(last, now), 1)) / 1e6;
        line->setText(formatText("%.0f fps  %d draw calls  %d objects", kFramesPerReading / seconds,
                                 director().drawCalls(), Object::liveCount()));
    };
    label->every("refresh", kFramesPerReading * kFrameSeconds, refresh);
    director().overlay()->addChild(label);
}

} // namespace engine
