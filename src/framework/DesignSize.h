// Fits the game's design size to the screen.
#pragma once

#include "engine/scene/Director.h"

struct DesignFit {
    engine::Size size;
    engine::Fit fit;
};

/// `design` grown along one axis to the screen's proportions. `fitMode` is an `eFitMode`.
DesignFit designFitFor(engine::Size screen, engine::Size design, int fitMode);

/// Applies that rule to the director, with the values of `g_gameCfg`.
void fitDesignSize();
