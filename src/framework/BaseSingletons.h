// Creates the singletons on which everything else in the game stands. Both calls may be repeated.
#pragma once

/// Publishes `g_str` and `g_snd`.
void initBaseDef();

/// Publishes `g_str`, `g_snd` and `g_const`.
void initBaseDefMosk();
