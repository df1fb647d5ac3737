// Keeps tile nodes on the cells of a grid. `CBoard`, `pushpBoard` and `CBoardNN` are its three forms.
#pragma once

#include "board/GridTypes.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BitmapLabel;
class Sprite;
class SpriteBatch;
struct Touch;
} // namespace engine

/// The cells and tiles of a board, each list in row order. Entry i of `tiles` stands on entry i of `tileTposes`.
template <class Tile>
struct BoardPosInfo {
    std::vector<engine::Vec2> allTposes;
    std::vector<engine::Vec2> blankTposes;
    std::vector<Tile*> tiles;
    std::vector<engine::Vec2> tileTposes;
};

/// How far a tile can slide: `count` - 1 cells, to `farthest`. `next` is the cell that stops it.
struct FarthestPosInfo {
    engine::Vec2 farthest;
    engine::Vec2 next;
    int count = 0;
};

/// Which side of the grid `autoScaleGameLayer` fits to the container.
enum eBoardFit { kBoardFitInside = 0, kBoardFitWidth = 1, kBoardFitHeight = 2 };

/// The board holds the tiles that it stores, but adding them to the game layer is left to their owner.
/// "Blank" has two meanings: `isBlankAt` and the slides test the gid; everything else tests for a stored tile.
template <class Tile, class Grid>
class TileBoard : public engine::Node {
public:
    using Cells = std::vector<engine::Vec2>;
    /// Visitors get null for a cell without a tile, may move or remove tiles, and return true to end the walk.
    using LineVisitor = std::function<bool(const engine::Vec2& cell, Tile* tile, int line)>;
    using CellVisitor = std::function<bool(const engine::Vec2& cell, Tile* tile)>;
    using SpriteSetup = std::function<void(engine::Sprite* sprite, const engine::Vec2& cell)>;
    using CrossSpriteSetup = std::function<void(engine::Sprite* sprite, const engine::Vec2& cell, int index)>;
    using LabelSetup = std::function<void(engine::BitmapLabel* label)>;
    /// Whether any tile moved, and the longest slide in cells.
    using SlideResult = std::pair<bool, int>;

    TileBoard();
    ~TileBoard() override;

    // Set-up and geometry.

    void initWithMapCfg(const MapCfgKernal& config);
    /// `layer` receives all that the board draws. With `clearOnDestroy` it loses its children when the board goes.
    void setGameLayer(engine::Node* layer, bool debug, bool clearOnDestroy);
    engine::Node* gameLayer() const { return _tileLayer; }
    Grid& grid() { return _grid; }
    const Grid& grid() const { return _grid; }
    /// Scales the game layer so that the grid and its margin fit the container (an `eBoardFit`); gives the scale.
    float autoScaleGameLayer(int fit, float margin);

    using Node::position;
    /// A point of a cell, in the game layer's space.
    engine::Vec2 position(const engine::Vec2& cell, eTileAnchor anchor) const;
    /// The cell under the touch, which may lie outside the grid, and the tile on it.
    std::pair<engine::Vec2, Tile*> touchAt(const engine::Touch& touch) const;

    // Backgrounds and labels.

    /// A picture behind the whole grid; null for an empty name.
    engine::Sprite* createBoardBk(const std::string& name, int rotation, bool nineSlice, float margin);
    /// A picture under every cell without a tile.
    engine::SpriteBatch* createBkSprites(const std::string& batchFile, const std::string& name,
                                         const SpriteSetup& setUp, int zOrder);
    /// The same as a checkerboard of two pictures; a missing or empty name leaves its cells bare.
    engine::SpriteBatch* createBkSpritesCross(const std::string& batchFile, const std::vector<std::string>& names,
                                              const CrossSpriteSetup& setUp, int zOrder);
    /// A label that floats away from a cell and then removes itself.
    void addFlowFntLabel(const std::string& text, const std::string& fntFile, const engine::Vec2& cell,
                         const LabelSetup& setUp, float seconds, const engine::Vec2& offset, int zOrder);

    // Storage.

    int tilesNum() const;
    Tile* tileAt(const engine::Vec2& cell) const;
    Tile* tileAtDir(const engine::Vec2& cell, eDir dir) const;
    bool isBlankAt(const engine::Vec2& cell) const;
    /// Stores the tile at `cell`, or where it has recorded itself when the cell's x is -1. A tile that was stored
    /// there is let go, but stays on the layer.
    void insertTile(Tile* tile, engine::Vec2 cell = kNoCell);
    /// Takes the tile off the board, if it is stored where it has recorded itself. It stays on the layer.
    virtual void removeTile(Tile* tile);
    /// Takes every tile off the board and off its parent.
    virtual void removeAllTiles();
    void moveTileInstant(Tile* tile, engine::Vec2 cell);
    void moveTile(Tile* tile, engine::Vec2 cell, int steps, std::function<void()> done = {});
    void changeTileValue(Tile* tile, int value);

    // Walks and queries.

    /// See `TileGrid::travelAtDir`; the defaults give row order.
    void eachTile(const LineVisitor& visit, eDir dir = kDirLeft, bool reverse = false, bool serpentine = false,
                  int startIndex = 0, bool onlyStart = false) const;
    void randomEachTile(const CellVisitor& visit) const;
    std::vector<Tile*> tilesArr(bool shuffle = false, const std::function<bool(Tile*)>& exclude = {}) const;
    Cells blankPosArr(bool shuffle = false, const Cells& excluded = {}) const;
    bool hasBlankPos() const;
    bool beAllBlankPos() const;
    /// `kNoCell` on a full board.
    engine::Vec2 randomBlankPos() const;
    BoardPosInfo<Tile> posInfo() const;
    /// The cells by their gid.
    std::map<int, Cells> gidStatInfo(const Cells& excluded = {}) const;
    /// Slides from `start` over blank cells, at most as far as `stop`.
    FarthestPosInfo findFarthestPosition(engine::Vec2 start, eDir dir, const engine::Vec2& stop = kNoCell) const;

    // Moves of the whole board.

    /// Lets every tile fall toward `dir`.
    SlideResult dealHeavy(eDir dir);
    /// Slides the tiles on the edge that `dir` points at toward `slideDir`, each carrying the line behind it.
    SlideResult dealHeavy2(eDir dir, int startIndex, bool reverse, eDir slideDir);
    /// Scatters the tiles among their own cells, or over the whole grid.
    void randomBoard(bool onlyTileCells, bool instant);

protected:
    /// Stores a tile that has just been told to move to `destination`.
    virtual void storeMovedTile(Tile* tile, const engine::Vec2& destination) { insertTile(tile, destination); }
    virtual void drawDebugFrame(engine::Node* layer);

    Grid _grid;
    /// The directions of the grid's layout.
    std::vector<eDir> _dirs;

private:
    void store(const engine::Vec2& cell, Tile* tile);
    void carryLine(const engine::Vec2& edgeCell, eDir lineDir, eDir slideDir, int steps);

    std::vector<std::vector<engine::Ref<Tile>>> _tiles;
    engine::Weak<engine::Node> _tileLayer;
    bool _clearsLayer = false;
};
