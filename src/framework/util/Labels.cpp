/*
 * Animates a number in a label, fits a label's text into a box and swaps a placeholder for an edit
 * box. The count keeps no state outside the label: it reads its start from the shown text and runs
 * on a timer of the label under one fixed key, so each label has one count at a time.
 */
#include "framework/util/Labels.h"

#include "engine/scene/NinePatch.h"
#include "engine/widget/EditBox.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Nodes.h"
#include "framework/util/Numbers.h"
#include "framework/util/Sprites.h"
#include "framework/util/Text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

using namespace engine;

namespace {

constexpr const char* kCountKey = "labelPulse";
constexpr double kTickSeconds = 1.0 / 58;

struct NumberFormat {
    std::string prefix;
    std::string suffix;
    bool thousands;

    std::string write(int number) const {
        return prefix + (thousands ? number2dotstring(number) : to_string_int(number)) + suffix;
    }

    // The reverse of `write`: with prefix "$" and thousands, "$1,200" gives 1200. Text without a
    // leading number reads as 0.
    int read(std::string text) const {
        string_replace_all(text, prefix, "");
        string_replace_all(text, suffix, "");
        if (thousands)
            string_replace_all(text, ",", "");
        return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
    }
};

} // namespace

void labelNumPulseAction(Label* label, int target, float seconds, const std::string& prefix, const std::string& suffix,
                         const std::string& tickSound, bool thousands, float delay) {
    if (!label)
        return;
    // Comes before the early return below, or a running count would overwrite the final text.
    label->cancelTimer(kCountKey);
    const NumberFormat format{prefix, suffix, thousands};
    // Rounded down, after which the interval is stretched to fill the time: 0.1 s gives 5 ticks of
    // 0.02 s.
    const int ticks = static_cast<int>(seconds / kTickSeconds);
    if (ticks <= 0)
        return label->setText(format.write(target));

    const double start = format.read(label->text());
    const Timing timing{.interval = seconds / static_cast<float>(ticks), .repeat = ticks, .delay = delay};
    label->schedule(kCountKey, timing, [=, tick = 0]() mutable {
        // From 100 to 200 in 5 ticks this shows 100, 120 and so on; the target appears once `tick`
        // equals `ticks`. `start` is a double, so the product cannot overflow an int.
        label->setText(format.write(static_cast<int>(start + (target - start) * tick++ / ticks)));
        if (!tickSound.empty())
            g_snd->playEFSound(tickSound);
    });
}

void setLabelAutoLayout(Label* label, const std::string& text, Size box) {
    // Measured before the text changes, while the label still has its old size.
    if (box.width == -1)
        box = label->size() * label->scale();
    label->setText(text);
    const Size needed = label->size();
    // A text of 200 by 40 in a box of 100 by 40 gets scale 0.5. An empty size is caught first, as
    // it would divide by zero.
    label->setScale(needed.isEmpty() ? 1 : std::min({box.width / needed.width, box.height / needed.height, 1.0f}));
}

EditBox* createEditBox(Node* placeholder, const std::string& background, EditBoxDelegate* delegate,
                       const std::string& text) {
    constexpr float kFontSize = 28;
    if (!placeholder || !placeholder->parent())
        return nullptr;
    const Ref<SpriteFrame> frame = getSpriteFrameU(background);
    const Ref<NinePatch> panel = frame ? make<NinePatch>(frame.get()) : nullptr;
    const auto box = make<EditBox>(placeholder->size(), panel.get());
    box->setText(text);
    box->setAnchor(placeholder->anchor());
    box->setDelegate(delegate);
    box->setFontColor(kBlack);
    box->setFontSize(kFontSize);
    box->setPlaceholderColor(kBlack);
    box->setPlaceholderFontSize(kFontSize);
    // Comes after the last use of `placeholder`, which leaves its parent here and may be
    // destroyed.
    replaceNode(placeholder, box);
    return box;
}
