// The switches that tell one build of the game from another, and the values that start-up derives for the install.
#pragma once

/// Hides debug labels, editor buttons and the frame statistics.
inline bool g_release = true;
/// Counts the sliding guide as finished without storing that.
inline bool testMood_guide = false;
/// Selects the carved 3-D look of the block mode.
inline bool test_wood3dMode = false;
/// Selects the "telm_" set of timeline sounds.
inline bool test_efx_telmMode = false;
/// Orders the picture list by the install channel.
inline bool test_channelJigsawFirst = false;
/// Gives the first picture away.
inline bool test_firstJigsawDonate = false;
/// Asks for the interstitial as soon as a level is over.
inline bool test_ad_overInstant = true;

/// Pieces are cut as if the picture were half its size.
inline bool g_isUsePaintResource = false;

/// The row of `g_scoreAbTestArr` in use.
inline int g_scoreAbTest = 1;
inline int g_gameType = 0;
inline int test_jigsaw_sizeType = 0;
inline int test_jigsaw_gameType = 0;
inline int g_jigsawLvl = 2;
/// Position in the block mode's test sequence of shapes.
inline int _testIdx3D = 0;

/// The install's user group: 1, 2, 7, 8, 9 or 10.
inline int g_slidingTest = 0;
/// The sliding mode's one-time guide has been finished.
inline bool g_guideOver = false;
/// The store key under which `g_guideOver` is kept.
constexpr const char* kGuideOverKey = "g_guideOver";
