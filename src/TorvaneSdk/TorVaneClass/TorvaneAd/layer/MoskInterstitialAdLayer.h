#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/HouseAdClose.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Layer.h"
#include "engine/widget/ControlButton.h"

#include <map>
#include <vector>

/// The full-screen house ad. All that it shows comes from the layout that was downloaded with the ad, but it can be
/// closed whatever that lacks, and a layout that would draw it flat, or that names pictures that exist nowhere, is
/// refused. It reports to `MoskAdLayerController`.
class MoskInterstitialAdLayer : public engine::Layer, public engine::LayoutClient, public engine::TimelineListener {
public:
    /// The name of the close button that the game puts over the ad whenever the ad's own cannot be seen and tapped.
    static constexpr const char* kOwnCloseName = "btnGameClose";

    /// Puts a new screen on the running scene. One that is up goes without reporting a close.
    static void Show();
    /// Reports the impression. Null when the layout is missing or damaged.
    static engine::Ref<MoskInterstitialAdLayer> Layer();
    /// The screen that is up, if any.
    static MoskInterstitialAdLayer* getInstance();

    ~MoskInterstitialAdLayer() override;

    void setContent();
    /// Closes at once, without the "close" timeline.
    void removeSelf();

    void setAnimationManager(engine::Timelines* timelines);
    /// Takes this layer's own entry.
    void setAnimationManagers(const std::map<engine::Node*, engine::Timelines*>& timelinesByRoot);

    bool bindMember(const std::string& name, engine::Node& node) override;
    engine::ControlHandler findSelector(const std::string& name) override;
    void onSelectorBound(const std::string& name, engine::ControlButton& button) override;
    void onLayoutLoaded() override;
    void onTimelineCompleted(const std::string& name) override;
    /// While its backdrop is an opaque, upright picture over the whole window at full opacity, that is between the
    /// layout's fades; whatever the layout says, this is checked on what is drawn.
    bool coversWindow(const engine::Affine& parentToWorld) const override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;
    /// Keeps watching the ad's close, which its timelines may hide or move at any time.
    void update(float seconds) override;

private:
    void onCloseClick();
    /// What the layout gave as its close: the buttons that call it, and a picture named as its close button.
    std::vector<const engine::Node*> _closeTargets() const;
    bool _canBeClosedByItself();
    void _addCloseButton();
    void _closeOnTouch(engine::Node& art);
    bool _isFlat() const;
    bool _missesPictures() const;

    engine::Ref<engine::Timelines> _timelines;
    engine::ControlButton* _btnClose = nullptr;
    /// Every button of the layout that closes the ad, whatever its name.
    std::vector<engine::ControlButton*> _closeButtons;
    /// A picture that the layout gave as its close button.
    engine::Node* _closeArt = nullptr;
    engine::ControlButton* _btnDownload = nullptr;
    engine::Layer* _layerWrapper = nullptr;
    engine::Node* _nodeTableView = nullptr;
    engine::Node* _ndBg = nullptr;
    /// Over the ad rather than in it, so that nothing the layout does to its root can hide or move it.
    engine::Ref<engine::ControlButton> _ownClose;
    sdk::OpaqueParts _opaqueParts;
    int _picturesNamed = 0;
    int _picturesFound = 0;
    bool _closing = false;
};

using MoskInterstitialAdLayerLoader = engine::LoaderOf<MoskInterstitialAdLayer>;
