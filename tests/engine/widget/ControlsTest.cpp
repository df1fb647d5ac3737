#include "engine/render/SpriteFrame.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/EditBox.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;
using Numbers = std::vector<int>;

namespace {

class Buttons : public OnStage {
protected:
    Buttons() {
        button->setImage(ControlState::Normal, make<SpriteFrame>(make<Texture>(Image(40, 20), "up.png")));
        button->setImage(ControlState::Highlighted, make<SpriteFrame>(make<Texture>(Image(40, 20), "down.png")));
        button->setPosition(kInside);
        button->addHandler(ControlEvent::All,
                           [this](Node*, ControlEvent event) { events.push_back(static_cast<int>(event)); });
    }

    static constexpr Vec2 kInside{100, 100};
    static constexpr Vec2 kOutside{121, 100};
    Ref<ControlButton> button = show(make<ControlButton>());
    Numbers events;
};

TEST_F(Buttons, ReportEveryStepOfADrag) {
    input().touchDown(kInside);
    EXPECT_EQ(button->shownImage(), "down.png");
    for (const Vec2 point : {Vec2(119, 100), kOutside, Vec2(200, 100), kInside, kOutside})
        input().touchMove(point);
    EXPECT_EQ(button->shownImage(), "up.png");
    input().touchUp(kOutside);
    tap(kInside);
    EXPECT_EQ(events, (Numbers{1, 2, 16, 4, 8, 16, 64, 1, 32}));
}

TEST_F(Buttons, DoNotActWhenHiddenDisabledOrAlreadyHeld) {
    scene->setVisible(false);
    tap(kInside);
    scene->setVisible(true);

    input().touchDown(kInside, 0);
    input().touchDown(kInside, 1);
    input().touchUp(kInside, 1);
    button->setEnabled(false);
    input().touchUp(kInside, 0);
    tap(kInside);
    EXPECT_EQ(events, (Numbers{1, 128}));
}

TEST_F(Buttons, MayBeDestroyedByTheirOwnHandler) {
    const Weak<Node> watched = button;
    button->addHandler(ControlEvent::TouchDown,
                       [this](Node*, ControlEvent) { std::exchange(button, nullptr)->removeFromParent(); });
    tap(kInside);
    EXPECT_FALSE(watched);
    EXPECT_EQ(events, Numbers{1});
}

class EditBoxes : public OnStage, public EditBoxDelegate {
protected:
    void onTextChanged(EditBox&, const std::string& text) override { notices.push_back(text); }
    void onEditingEnded(EditBox&) override { notices.emplace_back("(end)"); }

    std::vector<std::string> notices;
};

TEST_F(EditBoxes, TakeTypingFromATapUntilATouchElsewhere) {
    const auto box = show(make<EditBox>(Size(200, 50), nullptr));
    box->setDelegate(this);
    box->setText("caf");
    tap({10, 10});
    ASSERT_EQ(EditBox::editing(), box.get());

    box->type("é\n");
    box->eraseLastCharacter();
    tap({300, 300});
    EXPECT_EQ(EditBox::editing(), nullptr);
    EXPECT_EQ(notices, (std::vector<std::string>{"café", "caf", "(end)"}));
}

} // namespace
