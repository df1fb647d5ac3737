// What lets a game layout name the game-over strip of house-ad icons and its cell.
#pragma once

#include "engine/layout/Layout.h"

class TorvaneGameOverIconAdLayerLoader : public engine::NodeLoader {
public:
    engine::Ref<engine::Node> createNode() const override;
};

class TorvaneGameOverIconAdCellLoader : public engine::NodeLoader {
public:
    engine::Ref<engine::Node> createNode() const override;
};
