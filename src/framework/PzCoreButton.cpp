/*
 * Runs a member sprite through the icon names; an unknown member changes nothing.
 */
#include "framework/PzCoreButton.h"

#include "framework/util/Sprites.h"

void PzCoreButton::setBtnIcon(const std::string& name) {
    if (auto* sprite = member<engine::Sprite>(name))
        for (const std::string& icon : iconNames)
            setSpriteU(sprite, icon);
}
