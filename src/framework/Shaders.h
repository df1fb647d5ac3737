// The sprite effects that the game draws with shaders of its own.
// Linear burn and split shadow carry each sprite's values in its corners, so that such sprites are drawn together.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/Directions.h"

#include <functional>
#include <string>

/// A new state that draws a sprite in grey. `setShaderState(nullptr)` undoes it.
engine::Ref<engine::ShaderState> createGreyGLProgramState();

/// A new state that cuts a sprite to the outline of `maskImage`, which must be laid out like the sprite's texture.
engine::Ref<engine::ShaderState> createClipGLProgramState(const std::string& maskImage);

engine::Shader* getLinearBurnProgram();
/// Darkens the sprite by a frame of its own texture; a `strength` of 0 leaves it as it is.
void dealSpriteLinearBurn(engine::Sprite* sprite, const std::string& maskFrame, float strength);

/// `slot` is 0 or 1.
engine::Shader* getSplitShadowProgram(int slot);

/// How far a tile's shadow is shifted, in pixels, at a cell (columns 0 to 7, rows -2 to 9) of the block board.
/// A cell beyond those counts as the nearest one.
engine::Vec2 getSplitShdaowOffset(engine::Vec2 cell, bool large);
engine::Vec2 getSplitShdaowOffset_yinfu(engine::Vec2 cell);

/// Shades a tile by the tile-sized window of `maskFrame` that belongs to its cell. `style` is the shader's to read.
void dealTileSplitShadow(engine::Sprite* sprite, const std::string& tileFrame, engine::Vec2 cell,
                         const std::string& maskFrame, bool mirrorX, bool mirrorY, int style);

/// Whether a tile is joined to the one at `cell` in that direction.
using NeighbourTest = std::function<bool(engine::Vec2 cell, eDir direction)>;

/// The same, with the mask that suits the tile's neighbours on the sides that face the middle of the board.
void updateSplitShadow(engine::Sprite* sprite, const std::string& tileFrame, engine::Vec2 cell,
                       const NeighbourTest& isJoined, int style);
