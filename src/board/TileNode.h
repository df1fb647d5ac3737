// What all tiles of a board share: a value, a picture and, for most of them, one cell.
#pragma once

#include "board/GridTypes.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

#include <functional>
#include <span>
#include <string>

namespace engine {
class Sprite;
}

class TileNode : public engine::Node {
public:
    using MoveDone = std::function<void()>;

    /// The board writes the value as the gid of the tile's cells when it stores the tile, and in `changeTileValue`.
    virtual int getValue() const { return _value; }
    virtual void setValue(int value) { _value = value; }

    /// Null until `setSpriteImg`.
    virtual engine::Sprite* getSprite() const { return _sprite; }
    /// Shows the frame or image file of that name, creating the sprite on the first call.
    virtual void setSpriteImg(std::string name);

    /// The cells on which the tile last recorded itself.
    virtual std::span<const engine::Vec2> coveredCells() const = 0;
    /// Records the cell and puts the node on it.
    virtual void moveToInstant(const engine::Vec2& cell) = 0;
    /// Nothing by default. An override records the cell at once, animates a move over `steps` cells, then calls `done`.
    virtual void moveTo(const engine::Vec2& cell, int steps, MoveDone done);
    virtual json11::Json serialize() const = 0;

protected:
    engine::Ref<engine::Sprite> _sprite;
    int _value = 0;
};

/// A tile that stands on one cell of a `Board`.
template <class Board>
class CellTile : public TileNode {
public:
    const engine::Vec2& getTpos() const { return _tpos; }
    int column() const { return static_cast<int>(_tpos.x); }
    int row() const { return static_cast<int>(_tpos.y); }
    /// Only records the cell: neither the node nor the board's entry moves.
    void setTpos(const engine::Vec2& cell) { _tpos = cell; }
    void setPosAndBoard(const engine::Vec2& cell, Board* board);

    using Node::position;
    /// A point of a cell of the tile's board.
    engine::Vec2 position(const engine::Vec2& cell, eTileAnchor anchor) const;

    std::span<const engine::Vec2> coveredCells() const override { return {&_tpos, 1}; }
    void moveToInstant(const engine::Vec2& cell) override;
    json11::Json serialize() const override;

protected:
    engine::Vec2 _tpos;
    Board* _board = nullptr;
};
