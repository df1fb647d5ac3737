/*
 * Pairs names used in layouts with the loaders that build their classes; startGame runs this
 * before it creates the wall scene from a layout.
 */
#include "app/LayoutClasses.h"

#include "blocks/CVossaGameLayer3D.h"
#include "framework/PzCoreButton.h"
#include "framework/QCoreLayer.h"
#include "framework/util/Layouts.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/wall/CJigsawMapLayer.h"
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLoaders.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

using engine::make;

// Each name has to match the text stored in the layouts, so it must stay as it is even if the C++
// class is renamed.
void registerLayoutClasses() {
    registerNodeLoaderLibrary({
        {"QCoreLayer", make<QCoreLayerLoader>()},
        {"CJigsawGameLayer", make<CJigsawGameLayerLoader>()},
        {"CJigsawMapLayer", make<CJigsawMapLayerLoader>()},
        {"TorvaneGameOverIconAdLayer", make<TorvaneGameOverIconAdLayerLoader>()},
        {"TorvaneGameOverIconAdCell", make<TorvaneGameOverIconAdCellLoader>()},
        {"CVossaGameLayer3D", make<CVossaGameLayer3DLoader>()},
    });
    registerNodeLoaderLibrary({
        {"PzCoreButton", make<PzCoreButtonLoader>()},
        {"ppPuzzleMain", make<ppPuzzleMainLoader>()},
    });
}
