// The process-wide switches through which the game tells the engine how to treat layouts, particles, sounds and
// missing pictures. `engine::Options` says what each does.
#pragma once

#include "engine/core/Options.h"

// Forwards each getter and setter to one field of `engine::options()` and keeps no state of its
// own, so a value written straight to the options shows here too. A setter only assigns: it
// reloads nothing and notifies nobody.
class VelmConfig {
public:
    static bool getCCBAudioEnable() { return engine::options().timelineSounds; }
    static void setCCBAudioEnable(bool on) { engine::options().timelineSounds = on; }

    static bool getIgnoreCCBPath() { return engine::options().layoutIgnoresSheets; }
    static void setIgnoreCCBPath(bool on) { engine::options().layoutIgnoresSheets = on; }

    static bool getOpacityCCBEnable() { return engine::options().layoutCascadesOpacity; }
    static void setOpacityCCBEnable(bool on) { engine::options().layoutCascadesOpacity = on; }

    static bool getParticleVisibleReset() { return engine::options().particlesRestartWhenShown; }
    static void setParticleVisibleReset(bool on) { engine::options().particlesRestartWhenShown = on; }

    static bool getParticleOpacity() { return engine::options().particlesFollowOpacity; }
    static void setParticleOpacity(bool on) { engine::options().particlesFollowOpacity = on; }

    // Judge this pair by the field and not by the name: true sets `particlesKeepEmissionRate`.
    static bool isCCBParticleUseEmitrate() { return engine::options().particlesKeepEmissionRate; }
    static void setCCBParticleUseEmitrate(bool on) { engine::options().particlesKeepEmissionRate = on; }

    static bool getAutoAddSingleImage2Cache() { return engine::options().imagesBecomeFrames; }
    static void setAutoAddSingleImage2Cache(bool on) { engine::options().imagesBecomeFrames = on; }

    // Despite the name there is no platform check here: the switch is set on whichever platform
    // the call is made.
    static bool isAndroidMp3ReplaceOgg() { return engine::options().preferOgg; }
    static void setAndroidMp3ReplaceOgg(bool on) { engine::options().preferOgg = on; }

    static bool isPictureReplaceWebp() { return engine::options().webpFallback; }
    static void setPictureReplaceWebp(bool on) { engine::options().webpFallback = on; }

    static bool isParticleUpdateOptimize() { return engine::options().hiddenParticlesRest; }
    static void setParticleUpdateOptimize(bool on) { engine::options().hiddenParticlesRest = on; }

    // Returned by value, so a string that a caller holds does not follow a later
    // `setCcbEfxPrefix`.
    static std::string getCcbEfxPrefix() { return engine::options().timelineSoundPrefix; }
    static void setCcbEfxPrefix(const std::string& prefix) { engine::options().timelineSoundPrefix = prefix; }

    // Also a copy: ask again after `setDefaultEmptyPic` instead of keeping the result.
    static std::string getDefaultEmptyPic() { return engine::options().emptyPicture; }
    static void setDefaultEmptyPic(const std::string& file) { engine::options().emptyPicture = file; }
};
