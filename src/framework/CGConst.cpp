/*
 * Builds the shared constants on the first call, copying the server settings then; later changes
 * to those go unseen.
 */
#include "framework/CGConst.h"

#include "TorvaneSdk/TorVaneClass/core/Settings.h"

CGConst* CGConst::instance() {
    static CGConst constants{
        .rankServerBase = sdk::settings().rankHost,
        .todayScorePath = sdk::settings().todayScorePath,
        .levelScorePath = sdk::settings().levelScorePath,
    };
    return &constants;
}
