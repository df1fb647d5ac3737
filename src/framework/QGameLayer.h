// The base of the full-screen layers of the game modes: their sound and music buttons, their background track and the
// star-rating popup.
#pragma once

#include "framework/QCoreLayer.h"

class QGameLayer : public QCoreLayer {
public:
    /// The music volume that the music buttons set.
    static constexpr float kButtonMusicVolume = 0.3f;

    engine::ControlHandler findSelector(const std::string& name) override;

    virtual void _ctrlGamePause(bool /*paused*/) {}
    /// On: replaces every track by `track`, or by `musicTrack` when that is empty. Off: stops them and remembers
    /// `track`.
    virtual void _ctrlMusic(bool on, const std::string& track, float volume);
    /// These give the members "btnEffect" and "btnMusic" the image for their switch.
    virtual void _updateEfxControlBtnImg();
    virtual void _updateMusicControlBtnImg();

    /// Plays `clickSound`.
    void playClickSound() const;

    void onEffect(engine::Node* sender, engine::ControlEvent event);
    void onMusic(engine::Node* sender, engine::ControlEvent event);
    void onEffectWithMusic(engine::Node* sender, engine::ControlEvent event);

    /// Asks for a rating, unless one has been sent from this install. Fewer than five stars become a mail to `address`.
    void openRatingLayer2(const std::string& address);

    void onRate(engine::Node* sender, engine::ControlEvent event);
    void onRateGoClick(engine::Node* sender, engine::ControlEvent event);
    void onRateCloseClick(engine::Node* sender, engine::ControlEvent event);
    void onStarClick(engine::Node* sender, engine::ControlEvent event);
    void onRateGoClick2(engine::Node* sender, engine::ControlEvent event);
    void onRateCloseClick2(engine::Node* sender, engine::ControlEvent event);

    std::string musicTrack;
    std::string clickSound;
    std::string effectOnImage = "btnEffect.png";
    std::string effectOffImage = "btnEffectOff.png";
    std::string musicOnImage = "btnMusic.png";
    std::string musicOffImage = "btnMusicOff.png";

    engine::Weak<QCoreLayer> ratePopup;
    /// The star-rating popup, until it has finished closing.
    engine::Weak<QCoreLayer> ratePopup2;
    /// From 1 to 5; -1 for none.
    int starChoice = -1;
    std::string feedbackAddress;

private:
    bool isRatingOpen() const { return ratePopup2 && !_ratingCloses; }
    void closeRatingLayer2(Callback onClosed);

    bool _ratingCloses = false;
};

class QGameFbLayer : public QGameLayer {};
