// The picture wall: the game's first screen and the hub between its modes.
//
// The scene's argument has a "type":
//   "back"    from a picture: "curPlayIdx", "finish", "storyMode", "bookIdx"
//   "unlock"  from the block game: "pieces" and "piecesStory", whose counters stood at "x", "y" and "xStory", "yStory"
// With any other, the wall opens at the picture to play next.
#pragma once

#include "data/PieceDelivery.h"
#include "engine/widget/TableView.h"
#include "framework/QGameLayer.h"
#include "jigsaw/wall/WallRules.h"

#include <map>
#include <optional>

class CJigsawFrame;
class OrvTableView;

/// Whether a wall has been loaded and not yet destroyed.
inline bool g_b_inMapLayer = false;

class CJigsawMapLayer : public QGameLayer, public engine::TableDataSource, public engine::TableViewDelegate {
public:
    CJigsawMapLayer();
    ~CJigsawMapLayer() override;

    void onLayerDidLoad() override;
    engine::ControlHandler findSelector(const std::string& name) override;

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int index) override;
    void onScrolled(engine::ScrollView& view) override;

    /// Null until the section that holds the picture has been built.
    CJigsawFrame* frameAt(int index) const;
    /// Centres the picture, as far as the wall's ends allow.
    void scrollToFrame(int index, bool animated);
    /// Sets the hands of a section's clock to the local time.
    static void updateClock(QCoreLayer* section);

    /// The tip for a failed download.
    void showWifiLayer();
    /// Books the pieces of an "unlock" argument, unless they were booked when won, and lets them fly into the picture
    /// being collected.
    void playPieceFlyAni();

    void onPlayBlock(engine::Node* sender, engine::ControlEvent event);
    void onWiFiTipClose(engine::Node* sender, engine::ControlEvent event);
    /// The test button: wins some pieces without a block game.
    void onStarGotTest(engine::Node* sender, engine::ControlEvent event);

protected:
    void onEnterStage() override;

private:
    void showTestControls();
    void createTable();
    void reloadKeepingOffset();
    /// These give the index of the picture to scroll to.
    int readBackArgument();
    int readUnlockArgument();
    void celebrate(int index);
    /// Points the player to the block game, where pieces are won.
    void teach();

    /// Which of the section layouts the section has, from 0.
    std::size_t layoutOf(int section) const;
    engine::Ref<QCoreLayer> loadSection(int section) const;
    engine::Ref<engine::TableCell> buildCell(int section);
    void hangFrame(int index, engine::Node& place, engine::TableCell& cell);
    void startClock(int section, engine::TableCell& cell) const;

    void takeBookedPieces(bool unlocking);
    PieceDelivery restoreBookedPieces();
    void launchPiece(const PieceDelivery& delivery, int number, engine::Vec2 flight);
    void onPieceLanded(const PieceDelivery& delivery, int number);
    void onDeliveryEnded(const PieceDelivery& delivery);

    bool _backFinished = false;
    bool _backStoryMode = false;
    int _backBookIdx = -1;

    /// An "unlock" argument has arrived while pictures remain to be opened.
    bool _pieceFlyPending = false;
    CJigsawFrame* _flyTargetFrame = nullptr;
    int _flyPieces = 0;
    int _flyPiecesStory = 0;
    engine::Vec2 _flyFrom;
    engine::Vec2 _flyFromStory;
    /// The pieces of the argument, booked when they were won. Until they fly, the wall shows the progress as it was
    /// before them.
    std::optional<PieceBooking> _booked;

    int _shownFrameCount = 0;
    bool _leaving = false;
    int _framesPerCell = 0;
    /// The section layouts take turns along the wall. These hold each one's width, and whether it has a clock.
    std::vector<int> _cellWidths;
    std::vector<int> _clockCells;

    OrvTableView* _tableView = nullptr;
    /// Every section and frame built so far. The cells own the frames.
    std::map<int, engine::Ref<engine::TableCell>> _cells;
    std::map<int, CJigsawFrame*> _frames;
    engine::Weak<QCoreLayer> _wifiTip;
};

using CJigsawMapLayerLoader = engine::LoaderOf<CJigsawMapLayer>;
