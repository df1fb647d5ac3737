#include "app/LayoutClasses.h"

#include "framework/PzCoreButton.h"
#include "framework/QCoreLayer.h"
#include "framework/util/Layouts.h"
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLoaders.h"

using engine::make;

void registerLayoutClasses() {
    registerNodeLoaderLibrary({
        {"QCoreLayer", make<QCoreLayerLoader>()},
        {"TorvaneGameOverIconAdLayer", make<TorvaneGameOverIconAdLayerLoader>()},
        {"TorvaneGameOverIconAdCell", make<TorvaneGameOverIconAdCellLoader>()},
    });
    registerNodeLoaderLibrary({
        {"PzCoreButton", make<PzCoreButtonLoader>()},
    });
}
