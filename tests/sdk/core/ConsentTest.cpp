/*
 * Shows the privacy prompt over a scene that counts the touches it gets, and works it by real
 * taps. loadWallIn sets the country, starts the privacy code and asks for the prompt, as a load of
 * the wall does. The prompt state goes from 1 while it is shown to 2 once accepted, and the tests
 * check when it appears, what it blocks and what a later run makes of the stored values.
 */
#include "TorvaneSdk/TorVaneClass/Privacy/TorvaneLanguage.h"
#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "engine/core/Platform.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "support/Frames.h"
#include "support/JavaRecorder.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace engine;

namespace {

constexpr const char* kPolicy = "https://policy.example/";

// Searches depth first and counts the node itself, so the first match in child order wins; null
// means that no node has the name.
Node* member(Node* node, const std::string& name) {
    if (node->memberName() == name)
        return node;
    for (Node* child : node->children()) {
        if (Node* found = member(child, name))
            return found;
    }
    return nullptr;
}

class ConsentTest : public Test {
protected:
    ConsentTest() {
        // The count is raised before it is compared, so the result is true and the game claims
        // every touch that gets through to it.
        scene->listenToTouches({.began = [this](const Touch&) { return ++touchesOnTheGame > 0; }});
        director().replaceScene(scene);
        test::runFrames();
        TorvaneLanguage::getInstance()->init();
    }
    // The scene's listener holds a pointer to this fixture, so the stage is emptied before the
    // fixture goes.
    ~ConsentTest() override { director().clearStage(); }

    bool loadWallIn(const std::string& country) {
        java.answer("getCountryCode", country);
        privacy.init(kPolicy);
        const bool shown = privacy.showPrivacy();
        test::runFor(0.5);
        return shown;
    }

    static void tap(Vec2 point) {
        input().touchDown(point);
        input().touchUp(point);
        test::runFor(0.5);
    }

    // Taps the middle of the node, turned from its own coordinates into the world's. A missing
    // node ends only this function, and the test goes on as failed.
    void tap(const std::string& name) {
        const Node* button = member(scene, name);
        ASSERT_TRUE(button) << name;
        tap(button->toWorld({button->size().width / 2, button->size().height / 2}));
    }

    test::JavaRecorder& java = test::javaSide();
    TorvanePrivacy& privacy = *TorvanePrivacy::getInstance();
    engine::Ref<Scene> scene = make<Scene>();
    int touchesOnTheGame = 0;
};

TEST_F(ConsentTest, InTheEuThePromptBlocksTheGameUntilAccepted) {
    std::vector<std::string> opened;
    platform().openUrl = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };
    EXPECT_TRUE(loadWallIn("DE"));
    // A second load while the prompt is open must not stack another one on top.
    EXPECT_TRUE(loadWallIn("DE"));
    ASSERT_THAT(scene->children(), SizeIs(1));

    tap(Vec2{10, 10});
    tap("btnPrivacyLink");
    EXPECT_EQ(touchesOnTheGame, 0);
    EXPECT_THAT(opened, ElementsAre(kPolicy));

    tap("btnPrivacyConfirm");
    EXPECT_THAT(scene->children(), IsEmpty());
    EXPECT_EQ(std::get<int>(java.stored["PrivacyPromptState"]), 2);
    tap(Vec2{10, 10});
    EXPECT_EQ(touchesOnTheGame, 1);
}

// Accepting holds for the moment only: the first run asks at every load of the wall.
TEST_F(ConsentTest, TheFirstRunAsksAgainAtTheNextLoadOfTheWallAfterAccepting) {
    for (int load = 1; load <= 3; ++load) {
        ASSERT_TRUE(loadWallIn("DE")) << "load " << load;
        EXPECT_EQ(privacy.getPrivacyPromptState(), 1);
        tap("btnPrivacyConfirm");
        EXPECT_THAT(scene->children(), IsEmpty());
        EXPECT_EQ(privacy.getPrivacyPromptState(), 2);
    }
}

TEST_F(ConsentTest, ElsewhereThereIsNoPromptEvenAfterAMove) {
    EXPECT_FALSE(loadWallIn("US"));
    // The first answer about the country is kept, so a move from the US to Germany brings no
    // prompt.
    EXPECT_FALSE(loadWallIn("DE"));
    EXPECT_THAT(scene->children(), IsEmpty());
}

class ConsentInALaterRun : public ConsentTest, public WithParamInterface<int> {};

// Whatever the first run left, accepted or not, a later run neither asks nor keeps the answer.
TEST_P(ConsentInALaterRun, NeverAsks) {
    // The isNewUser_1 mark makes this a later run. The stored country is in the EU, so that alone
    // would not keep the prompt away.
    java.stored = {{"isNewUser_1", 1}, {"IsEUCountryState", 1}, {"PrivacyPromptState", GetParam()}};
    EXPECT_FALSE(loadWallIn("DE"));
    EXPECT_EQ(privacy.getPrivacyPromptState(), 0);
    EXPECT_THAT(scene->children(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FirstRunLeft, ConsentInALaterRun, Values(-1, 1, 2));

TEST_F(ConsentTest, ThePromptSpeaksTheDevicesLanguageOrElseEnglish) {
    const std::pair<const char*, const char*> captions[] = {
        {"zh", "接受"}, {"in", "Terima"}, {"id", "Terima"}, {"nl", "Accept"}};
    for (const auto& [language, caption] : captions) {
        // The fixture has already loaded a language, so init must run again after each change.
        // Both "in" and "id" stand for Indonesian, and "nl" has no texts here and falls back to
        // English.
        platform().language = language;
        TorvaneLanguage::getInstance()->init();
        ASSERT_TRUE(loadWallIn("FR"));
        EXPECT_EQ(*member(scene, "btnPrivacyConfirm")->shownText(), caption);
        EXPECT_EQ(*member(scene, "lbPrivacyContent")->shownText(), TorvaneLanguage::_privacyDes);
    }
}

TEST_F(ConsentTest, ADamagedLayoutGivesNoPromptRatherThanABlockedGame) {
    test::writeFile("TorvanePrivacyPromptLayer.ccbi", "???");
    loadWallIn("DE");
    EXPECT_THAT(scene->children(), IsEmpty());
}

} // namespace
