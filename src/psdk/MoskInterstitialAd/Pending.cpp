/*
 * Gives both loaders a createNode that builds nothing and returns a null reference.
 */
#include "psdk/MoskInterstitialAd/TorvaneGameOverIconAdLoaders.h"

engine::Ref<engine::Node> TorvaneGameOverIconAdLayerLoader::createNode() const {
    return {};
}
engine::Ref<engine::Node> TorvaneGameOverIconAdCellLoader::createNode() const {
    return {};
}
