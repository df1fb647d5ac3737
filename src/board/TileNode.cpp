/*
 * Implements the picture handling shared by tiles and the placement of one-cell tiles, which ask
 * their board for pixel positions and serialize their cell and value.
 */
#include "board/TileNode.h"

#include "board/CBoard.h"
#include "board/pushpBoard.h"
#include "engine/scene/Sprite.h"
#include "framework/util/Sprites.h"

using engine::Vec2;
using json11::Json;

void TileNode::setSpriteImg(std::string name) {
    if (_sprite) {
        setSpriteU(_sprite, name);
        return;
    }
    _sprite = getSpriteU(name);
    addChild(_sprite);
}

void TileNode::moveTo(const Vec2&, int, MoveDone) {}

template <class Board>
void CellTile<Board>::setPosAndBoard(const Vec2& cell, Board* board) {
    _board = board;
    _tpos = cell;
}

template <class Board>
Vec2 CellTile<Board>::position(const Vec2& cell, eTileAnchor anchor) const {
    return _board->position(cell, anchor);
}

// Needs `setPosAndBoard` first, because `position` dereferences `_board`. The board's gids are not
// touched.
template <class Board>
void CellTile<Board>::moveToInstant(const Vec2& cell) {
    _tpos = cell;
    setPosition(position(_tpos, kAnchorCenter));
}

template <class Board>
Json CellTile<Board>::serialize() const {
    return Json::object{{"pos", Json::object{{"x", column()}, {"y", row()}}}, {"value", getValue()}};
}

// The member templates are defined in this source file, so each board type needs an instantiation
// here to link.
template class CellTile<CBoard>;
template class CellTile<pushpBoard>;
