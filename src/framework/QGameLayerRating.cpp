/*
 * Takes a rating from the star popup to `goRating` or to a mail. `openRatingLayer2` shows the
 * popup with sending disabled, a tap on a star sets `starChoice` and enables it, and sending calls
 * `goRating` for five stars or `sendMail` for fewer. `ratePopup2` and `_ratingCloses` together
 * tell whether the popup still takes taps, and both ways out end in `closeRatingLayer2`.
 */
#include "framework/QGameLayer.h"

#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "engine/widget/ControlButton.h"
#include "framework/Analytics.h"
#include "framework/JavaBridge.h"
#include "framework/util/Sprites.h"

using namespace engine;

namespace {

constexpr const char* kRatedKey = "rateClicked";
constexpr const char* kStarsSentKey = "rateClicked2";
constexpr int kStarCount = 5;
constexpr int kNoStar = -1;

void enableSending(const QCoreLayer& popup, bool enabled) {
    if (auto* button = popup.member<ControlButton>("btnRate"))
        button->setEnabled(enabled);
}

} // namespace

void QGameLayer::onRate(Node*, ControlEvent) {
    playClickSound();
    goRating();
    onEvent("onRate");
}

void QGameLayer::onRateGoClick(Node*, ControlEvent) {
    goRating();
    // This key is separate from `kStarsSentKey`, the only one that `openRatingLayer2` checks, so
    // it does not keep the star popup from opening.
    store().setInt(kRatedKey, 1);
}

void QGameLayer::onRateCloseClick(Node*, ControlEvent) {
    playClickSound();
    playAnimationOther(ratePopup, "closeAni", [this] {
        if (const auto popup = std::exchange(ratePopup, nullptr).lock())
            popup->removeFromParent();
    });
}

void QGameLayer::openRatingLayer2(const std::string& address) {
    // Set before the checks, so a popup that is already open mails to the newest address.
    feedbackAddress = address;
    if (ratePopup2 || store().getInt(kStarsSentKey) != 0)
        return;
    const Ref<QCoreLayer> popup = loadLayerFromCCB("rateLayer_2.ccbi", this);
    if (!popup)
        return;
    ratePopup2 = popup;
    _ratingCloses = false;

    popup->setPzLableStr("lbTip", "Your opinions are very valuable to our game developers!");
    enableSending(*popup, false);
    popup->setPzLableStr("lbRateTitle", "Submit");
    addModalPopup(popup);
    popup->playAnimation("inAni");
}

void QGameLayer::onStarClick(Node* sender, ControlEvent) {
    if (!isRatingOpen())
        return;
    // During the loop `starChoice` also tells whether the tapped star has been passed. It is set
    // after the image, so the tapped star still counts as chosen: a tap on the third gives stars 1
    // to 3 the first image and 4 and 5 the shadow one.
    starChoice = kNoStar;
    for (int number = 1; number <= kStarCount; ++number) {
        auto* star = ratePopup2->member<ControlButton>(formatText("btnStar%d", number));
        setControlButtonImgName(star, starChoice == kNoStar ? "Vossahuakuai_star.png" : "Vossahuakuai_star_shadow.png");
        if (star == sender)
            starChoice = number;
    }
    enableSending(*ratePopup2, true);
    ratePopup2->setPzLableStr("lbRateTitle", starChoice < kStarCount ? "FeedBack" : "Submit");
}

void QGameLayer::onRateGoClick2(Node*, ControlEvent) {
    if (!isRatingOpen())
        return;
    if (starChoice == kStarCount) {
        goRating();
        onEvent("rate2shop");
    } else {
        sendMail(feedbackAddress, formatText("Feedback for %s", getAppName().c_str()),
                 "Please tell us what you didn't like:\n");
        onEvent("rate2feedback");
    }
    // Stored for both outcomes, so the popup never opens again once this is set; closing it
    // without sending stores nothing.
    store().setInt(kStarsSentKey, 1);
    playClickSound();
    closeRatingLayer2({});
}

void QGameLayer::onRateCloseClick2(Node*, ControlEvent) {
    if (!isRatingOpen())
        return;
    playClickSound();
    closeRatingLayer2([] { onEvent("rate2close"); });
}

void QGameLayer::closeRatingLayer2(Callback onClosed) {
    // Set before the timeline starts, so that further taps are ignored while the popup closes.
    // `ratePopup2` stays set until the end, which keeps a second popup from opening. The removal
    // hangs on "closeAni", so the layout must have that timeline.
    _ratingCloses = true;
    playAnimationOther(ratePopup2, "closeAni", [this, onClosed = std::move(onClosed)] {
        if (const auto popup = std::exchange(ratePopup2, nullptr).lock())
            popup->removeFromParent();
        if (onClosed)
            onClosed();
    });
}
