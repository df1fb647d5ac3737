/*
 * Plays a small game layer the way a finger would and reads back the pictures, sounds and calls to
 * Java that result. The fixture loads the layer from a scene description written on the spot, and
 * the tests tap its two buttons or the rating popup that it opens over them. Popup helpers look
 * members up through the layer's ratePopup2, so openRating() has to come first. What went to Java
 * adds up within a test, so events() shows the whole list so far, not the last entry.
 */
#include "framework/QGameLayer.h"

#include "Stage.h"
#include "engine/text/Label.h"
#include "engine/widget/ControlButton.h"
#include "framework/BaseSingletons.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Layouts.h"
#include "framework/util/Sprites.h"
#include "support/JavaRecorder.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameLayer : public testing::Test {
protected:
    GameLayer() {
        initBaseDef();
        cachePlists({"new_ui0", "new_ui1", "new_ui2", "prize_cup"}, false);
        registerNodeLoaderLibrary({{"QCoreLayer", make<QCoreLayerLoader>()}, {"Mode", make<LoaderOf<QGameLayer>>()}});
        // The root is called Mode because that is the name under which the loader for QGameLayer
        // is registered above; the library must be filled before loadFromCCB() runs.
        writeFile("mode.ccbi", "Mode\n  button btnEffect.png @btnEffect at=100,100 tap=onEffect\n"
                               "  button btnMusic.png @btnMusic at=300,100 tap=onMusic\n");
        layer = putOnStage(loadFromCCB("mode.ccbi").as<QGameLayer>());
        layer->clickSound = "btn.mp3";
    }

    void openRating() {
        layer->openRatingLayer2("dev@example.org");
        runFor(1);
    }
    void tapInPopup(const std::string& name) { tap(layer->ratePopup2->member(name)); }
    // Reads the row from the pictures shown, so three lit stars give "***..".
    std::string stars() const {
        std::string row;
        for (const char number : std::string("12345"))
            row += layer->ratePopup2->member(std::string("btnStar") + number)->shownImage() == "Vossahuakuai_star.png"
                       ? '*'
                       : '.';
        return row;
    }
    std::string sendTitle() const { return layer->ratePopup2->member<Label>("lbRateTitle")->text(); }
    static std::string events() { return javaSide().argumentsOf("onEvent").dump(); }

    Ref<QGameLayer> layer;
};

// Effects are on at the start, so the first tap switches them off silently and the second clicks.
// Both taps are reported to Java in the same way.
TEST_F(GameLayer, TheEffectButtonClicksOnlyWhenItSwitchesEffectsOn) {
    const Node* button = layer->member("btnEffect");
    tap(button);
    EXPECT_EQ(button->shownImage(), "btnEffectOff.png");
    EXPECT_THAT(takeSounds(), IsEmpty());
    tap(button);
    EXPECT_EQ(button->shownImage(), "btnEffect.png");
    EXPECT_THAT(takeSounds(), ElementsAre("btn.mp3"));
    EXPECT_EQ(events(), R"([["onEffect"],["onEffect"]])");
}

TEST_F(GameLayer, TheMusicButtonStopsAndRestartsTheLayersTrack) {
    // Gives the layer a track of its own, which the second tap below has to bring back.
    layer->_ctrlMusic(true, "music_garden.mp3", 1);
    tap(layer->member("btnMusic"));
    EXPECT_EQ(layer->member("btnMusic")->shownImage(), "btnMusicOff.png");
    EXPECT_THAT(g_snd->bgTracks, IsEmpty());
    // Throws away what has sounded so far, so that the next check sees the second tap alone: first
    // the track, then the click.
    takeSounds();
    tap(layer->member("btnMusic"));
    EXPECT_THAT(takeSounds(), ElementsAre("music_garden.mp3", "btn.mp3"));
    EXPECT_FLOAT_EQ(g_snd->bgMusicVolume, 0.3f);
}

TEST_F(GameLayer, FiveStarsGoToTheStoreAndEndTheAsking) {
    openRating();
    tapInPopup("btnRate");
    tap(layer->member("btnEffect"));
    EXPECT_EQ(events(), "[]") << "nothing can be sent without a star, and the layer beneath is out of reach";

    tapInPopup("btnStar5");
    EXPECT_EQ(stars(), "*****");
    EXPECT_EQ(sendTitle(), "Submit");
    // tap() runs no frames, so the second tap and the one on btnClose still reach the popup that
    // the first has dealt with. They must add neither a goRating call nor another event.
    tapInPopup("btnRate");
    tapInPopup("btnRate");
    tapInPopup("btnClose");
    runFor(1);
    EXPECT_EQ(javaSide().count("goRating"), 1);
    EXPECT_EQ(events(), R"([["rate2shop"]])");

    // Two children are the two buttons; a third would be a popup, which must not come back after a
    // five-star rating.
    openRating();
    EXPECT_EQ(layer->children().size(), 2U);
}

TEST_F(GameLayer, FewerStarsBecomeAMail) {
    // The name holds a %s on purpose: it has to reach the mail's subject as plain text and must
    // not be taken for a format.
    javaSide().answer("getAppName", std::string("100%s Wall"));
    openRating();
    tapInPopup("btnStar5");
    // A later choice replaces the earlier one, so five stars shrink to three and the button's
    // title changes with them.
    tapInPopup("btnStar3");
    EXPECT_EQ(stars(), "***..");
    EXPECT_EQ(sendTitle(), "FeedBack");
    tapInPopup("btnRate");
    EXPECT_EQ(javaSide().argumentsOf("sendMail").dump(),
              R"([["dev@example.org","Feedback for 100%s Wall","Please tell us what you didn't like:\n"]])");
    EXPECT_EQ(javaSide().count("goRating"), 0);
    EXPECT_EQ(events(), R"([["rate2feedback"]])");
}

TEST_F(GameLayer, AClosedPopupOpensAgainButNeverTwice) {
    openRating();
    openRating();
    // Two buttons and one popup: the second request, made while the popup is open, adds nothing.
    EXPECT_EQ(layer->children().size(), 3U);
    tapInPopup("btnClose");
    runFor(1);
    EXPECT_EQ(layer->children().size(), 2U);
    EXPECT_EQ(events(), R"([["rate2close"]])");

    openRating();
    tapInPopup("btnStar1");
    EXPECT_EQ(stars(), "*....");
}

} // namespace
