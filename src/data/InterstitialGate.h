#pragma once

/// Whether interstitials may be shown. Whichever mode asks, it goes by the player's level in the block game.
bool beAdCanShould();
