/*
 * Grows the design size along one axis until it has the screen's proportions, and hands the result
 * to the director.
 */
#include "framework/DesignSize.h"

#include "framework/GameConfig.h"

using namespace engine;

DesignFit designFitFor(Size screen, Size design, int fitMode) {
    const float ratio = screen.height / screen.width;
    // By ratio, 640 x 1136 on a 1000 x 2000 screen keeps its width, since 1.775 < 2, and becomes
    // 640 x 1280.
    const bool keepHeight = fitMode == kFitHeight || (fitMode != kFitWidth && design.height / design.width >= ratio);
    if (keepHeight)
        return {{design.height / ratio, design.height}, Fit::FixedHeight};
    return {{design.width, design.width * ratio}, Fit::FixedWidth};
}

void fitDesignSize() {
    const DesignFit design = designFitFor(director().screenSize(), g_gameCfg.designSize, g_gameCfg.fitMode);
    director().setDesignSize(design.size, design.fit);
}
