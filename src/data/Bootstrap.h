#pragma once

/// Creates the game's singletons, starts the SDK through the saved progress, readies the boards' configurations and
/// shapes, and reads the picture lists. Runs once during start-up, after `initShapes`.
void initStyle();
