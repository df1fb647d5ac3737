/*
 * Prepares the engine and the SDK at launch, opens the first scene, and passes the later changes
 * between background and foreground on to both the SDK and the game. The launch runs in a fixed
 * order: leftovers are removed, switches set, the asset index installed and the search path added,
 * and only then does startGame load assets and build the scene. On each change of state the SDK is
 * told first, and the game hears of it through an event.
 */
#include "app/AppShell.h"

#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "app/BigFile.h"
#include "app/StartGame.h"
#include "data/PictureFiles.h"
#include "engine/core/Events.h"
#include "engine/scene/FrameStatistics.h"
#include "framework/BuildSwitches.h"
#include "framework/CGConst.h"
#include "framework/DesignSize.h"
#include "framework/JavaBridge.h"
#include "framework/QCoreLayer.h"
#include "framework/VelmConfig.h"

using namespace engine;

namespace {

/// An earlier product under this package name left them behind.
void removeLeftoverFolders() {
    // Both spellings are tried, so the folder is found whether or not the writable path ends in a
    // slash.
    for (const char* name : {"/Kestrune_5", "Kestrune_5"})
        if (const std::string folder = files().writablePath() + name; files().isDirectory(folder))
            files().removeDirectory(folder);
}

void setEngineSwitches() {
    VelmConfig::setIgnoreCCBPath(true);
    VelmConfig::setParticleVisibleReset(true);
    VelmConfig::setParticleOpacity(true);
    VelmConfig::setOpacityCCBEnable(true);
    VelmConfig::setCCBParticleUseEmitrate(true);
    VelmConfig::setAndroidMp3ReplaceOgg(true);
    VelmConfig::setDefaultEmptyPic("empty_for_crash.png");
    engine::options().largestDownloadedImagePixels = kLargestDownloadedImagePixels;
}

} // namespace

SurfaceFormat AppShell::surfaceFormat() const {
    return {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool AppShell::onLaunch() {
    removeLeftoverFolders();
    setEngineSwitches();
    // Before any search path is added, so that nothing but the shipped index can be taken for it.
    BigFile::getInstance();
    // The first request makes the Java side create the id.
    getOpenUUid();
    files().addSearchPath("res");
    // The design size is fitted before startGame builds the first scene.
    fitDesignSize();
    if (!g_release)
        showFrameStatistics();
    TorvaneSdk::getInstance()->setLogMode(false);

    // startGame may hand back an empty reference; the current scene is then left alone and the
    // launch still counts as successful.
    if (const Ref<Scene> first = startGame())
        director().replaceScene(first);
    return true;
}

void AppShell::onBackground() {
    TorvaneSdk::getInstance()->applicationDidEnterBackground();
    events().send(g_const->evtEnterBackground);
}

void AppShell::onForeground() {
    TorvaneSdk::getInstance()->applicationWillEnterForeground();
    events().send(g_const->evtEnterForeground);
}

bool AppShell::openScene(const std::string& layout, const json11::Json& argument) {
    return goToScene(layout, argument);
}
