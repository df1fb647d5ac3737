/*
 * Puts a warning strip on the director's overlay while saves fail, and takes it away once they
 * work again. A single flag remembers the failing state, so the report that follows each frame's
 * save acts only when that state changes. The strip is found again by its name rather than through
 * a kept pointer, since a tap or its own timer may have removed it already.
 */
#include "engine/desktop/SavingNotice.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLabel.h"

namespace engine {
namespace {

constexpr const char* kName = "savingNotice";
constexpr const char* kTitle = "Nothing will be saved";
constexpr const char* kUnwritable = "The game's data folder cannot be written to, so what you play now is lost when "
                                    "the game ends.";
constexpr const char* kFailing = "The game cannot save to its data folder: the disk may be full. Until it can again, "
                                 "what you play is lost when the game ends.";
constexpr Color kBackground{38, 24, 14, 255};
constexpr Color kTitleColor{255, 214, 92};
constexpr float kTitleSize = 34;
constexpr float kReasonSize = 24;
constexpr float kMargin = 28;
constexpr float kGap = 8;
/// The line in the title's colour along the strip's lower side.
constexpr float kEdge = 3;
constexpr float kShownSeconds = 12;
constexpr float kFadeSeconds = 0.6f;

/// A strip along the top of the window, above every scene.
class SavingNotice : public ColorLayer {
public:
    explicit SavingNotice(const char* why) : ColorLayer(kBackground) {
        const Size window = director().windowSize();
        const auto title = make<TextLabel>(kTitle, kTitleSize);
        title->setTextColor(kTitleColor);
        const auto reason = make<TextLabel>(why, kReasonSize);
        // The box has to be set before the height is worked out, since the reason's size enters
        // into it. In a window 1000 wide the box is 944.
        reason->setBox({window.width - 2 * kMargin, 0});
        reason->setAlign(TextAlign::Center);
        const float height = kMargin + title->size().height + kGap + reason->size().height + kMargin;
        setSize({window.width, height});
        setPosition({0, window.height - height});
        title->setPosition({window.width / 2, height - kMargin - title->size().height / 2});
        reason->setPosition({window.width / 2, kMargin + reason->size().height / 2});
        addChild(make<ColorLayer>(kTitleColor, Size{window.width, kEdge}));
        addChild(title);
        addChild(reason);
        // `putAway` fades the strip alone; without this the labels and the edge would not fade
        // with it.
        setFadesChildren(true);
        setName(kName);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override {
        if (!containsWorldPoint(touch.position))
            return false;
        putAway();
        return true;
    }

    void putAway() {
        // Touches go off first, so that a second tap cannot start the fade over. Stopping the
        // actions also drops a delay still waiting from `showSavingNotice`.
        setTouchEnabled(false);
        stopActions();
        run(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    }
};

/// Since the saves began to fail; the notice has been shown for it, and may have been put away since.
bool failing = false;

SavingNotice& show(const char* why) {
    // Set for the notice at the start too, so that the failing saves of the next frames do not
    // replace it with the other text.
    failing = true;
    // An earlier strip, perhaps still fading, goes at once, so that the name leads to the new one.
    if (auto* shown = dynamic_cast<SavingNotice*>(director().overlay()->childNamed(kName)))
        shown->removeFromParent();
    const auto notice = make<SavingNotice>(why);
    // The host's own overlay views are added with 0 or 1, so the strip lies above them.
    director().overlay()->addChild(notice, 2);
    return *notice;
}

} // namespace

void showSavingNotice() {
    SavingNotice& notice = show(kUnwritable);
    // The delay runs on the notice itself, so the captured reference is used only while the notice
    // is there.
    notice.run(act::sequence(act::delay(kShownSeconds), act::call([&notice] { notice.putAway(); })));
}

void noteSaves(bool allSaved) {
    // Returns when nothing has changed. A strip tapped away during a failure therefore stays away
    // until a save has succeeded and a later one fails.
    if (allSaved == !failing)
        return;
    if (!allSaved) {
        show(kFailing);
        return;
    }
    failing = false;
    if (auto* shown = dynamic_cast<SavingNotice*>(director().overlay()->childNamed(kName)))
        shown->putAway();
}

} // namespace engine
