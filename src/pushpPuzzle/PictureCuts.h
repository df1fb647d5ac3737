// Sprites that show a part of a picture.
#pragma once

#include "engine/scene/Sprite.h"

/// `part` is in pixels from the image's top left. The whole image is left in the frame cache under its name.
/// Never null: the sprite of a missing image is empty.
engine::Ref<engine::Sprite> cutFromImage(const std::string& image, engine::Rect part);

/// Rounds the sprite's corners and bevels its edges. All such sprites of one picture are still drawn together.
void shapeAsTileFace(engine::Sprite& sprite);
