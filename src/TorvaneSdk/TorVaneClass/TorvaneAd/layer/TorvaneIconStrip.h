// What the two rows of house-ad icons share: the one inside the interstitial, and the one for the game-over screen.
#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"
#include "engine/layout/Layout.h"
#include "engine/widget/TableView.h"

/// A cell with the member "nodeIconAd", into which one icon is fitted.
class TorvaneIconCell : public engine::TableCell, public engine::LayoutClient {
public:
    /// Leaves the cell as it is when the icon's layout cannot be read.
    virtual void setContent(const std::string& iconLayoutPath) { _showIcon(iconLayoutPath); }

    bool bindMember(const std::string& name, engine::Node& node) override;

protected:
    bool _showIcon(const std::string& iconLayoutPath);

private:
    engine::Node* _nodeIconAd = nullptr;
};

/// A layer with the member "nodeSlide", in which a row of such cells scrolls sideways.
class TorvaneIconStrip : public engine::Layer,
                         public engine::LayoutClient,
                         public engine::TableDataSource,
                         public engine::TableViewDelegate {
public:
    bool bindMember(const std::string& name, engine::Node& node) override;

    int cellCount(engine::TableView&) override { return static_cast<int>(_cells.size()); }
    engine::Size defaultCellSize(engine::TableView&) override;
    engine::Ref<engine::TableCell> cellAt(engine::TableView&, int index) override;

protected:
    /// Null when the cell's layout cannot be read.
    virtual engine::Ref<TorvaneIconCell> _makeCell() const = 0;
    virtual float _slideSeconds(int cells) const = 0;

    /// Builds a cell for each icon and slides them in from the left. Without any, the strip hides.
    void _fill(const std::vector<IconCcbiPathData>& icons);

private:
    void _slideIn();

    engine::Node* _nodeSlide = nullptr;
    engine::Ref<engine::TableView> _table;
    std::vector<engine::Ref<TorvaneIconCell>> _cells;
};
