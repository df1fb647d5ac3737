#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconStrip.h"
#include "engine/layout/Timelines.h"

class TorvaneGameOverIconAdCell : public TorvaneIconCell, public engine::TimelineListener {
public:
    /// Null when the layout is missing or damaged.
    static engine::Ref<TorvaneGameOverIconAdCell> Layer();

    /// Also makes the cell visible.
    void setContent(const std::string& iconLayoutPath) override;

    void onLayoutLoaded() override;
    void onTimelineCompleted(const std::string& name) override;
};

/// A strip of house-ad icons for a game-over screen; a tap on one opens that ad. It fills itself whenever it comes on
/// stage, provided that `TorvaneTableViewAdController` has been given a placement.
class TorvaneGameOverIconAdLayer : public TorvaneIconStrip, public engine::TimelineListener {
public:
    /// Null when the layout is missing or damaged.
    static engine::Ref<TorvaneGameOverIconAdLayer> Layer();

    static bool hasContent();
    void setContent();

    engine::ControlHandler findSelector(const std::string& name) override;
    void onTimelineCompleted(const std::string& name) override;
    void onCellTouched(engine::TableView& table, engine::TableCell& cell) override;

protected:
    void onEnterStage() override;

private:
    engine::Ref<TorvaneIconCell> _makeCell() const override { return TorvaneGameOverIconAdCell::Layer(); }
    float _slideSeconds(int cells) const override;
};
