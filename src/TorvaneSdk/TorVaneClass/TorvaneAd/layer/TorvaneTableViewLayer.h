#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconStrip.h"

class TorvaneTableViewCell : public TorvaneIconCell {
public:
    /// Null when the layout is missing or damaged.
    static engine::Ref<TorvaneTableViewCell> Layer();
};

/// The icons of the other house ads, inside a house interstitial. A tap on one switches the interstitial to that ad.
class TorvaneTableViewLayer : public TorvaneIconStrip {
public:
    /// Filled; null when the layout is missing or damaged.
    static engine::Ref<TorvaneTableViewLayer> Layer();

    /// Hides the list when there are fewer than two ads.
    void setContent();

    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int index) override;
    void onCellTouched(engine::TableView& table, engine::TableCell& cell) override;

private:
    engine::Ref<TorvaneIconCell> _makeCell() const override { return TorvaneTableViewCell::Layer(); }
    float _slideSeconds(int cells) const override;

    std::vector<IconCcbiPathData> _entries;
};

using TorvaneTableViewCellLoader = engine::LoaderOf<TorvaneTableViewCell>;
using TorvaneTableViewLayerLoader = engine::LoaderOf<TorvaneTableViewLayer>;
