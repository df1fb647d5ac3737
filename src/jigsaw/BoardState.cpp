#include "jigsaw/BoardState.h"

#include <algorithm>
#include <set>

using engine::Vec2;
using json11::Json;

namespace {

/// No screen shows a cell this far from the picture.
constexpr float kFarthestCell = 1000;
/// A hint may be taken when no move is left, so they have no bound of their own; this one lies far beyond any game.
constexpr int kMostHints = 1'000'000;

Json toJson(Vec2 cell) {
    // Adding zero turns a negative zero into a plain one.
    return Json::object{{"x", cell.x + 0.0}, {"y", cell.y + 0.0}};
}

Vec2 cellFrom(const Json& json) {
    return {json["x"].int_value(), json["y"].int_value()};
}

int boundedInt(const Json& value, int lowest, int highest) {
    return std::clamp(value.int_value(), lowest, highest);
}

} // namespace

Json toJson(const JigsawBoardState& state) {
    Json::array pieces;
    for (const auto& [id, cell] : state.pieces)
        pieces.push_back(Json::object{{"pos", toJson(cell)}, {"jid", id}});
    Json::array appearOrder;
    for (const Vec2 cell : state.appearOrder)
        appearOrder.push_back(toJson(cell));
    return Json::object{
        {"over", state.over},
        {"_board", pieces},
        {"_appearOrder", appearOrder},
        {"_pieceAppearWaveIdx", state.pieceAppearWaveIdx},
        {"_pieceAppearOrderIdx", state.pieceAppearOrderIdx},
        {"_mergedCnt", state.mergedCnt},
        {"_guideStepLeft", state.guideStepLeft},
        {"_videoLooked", state.videoLooked},
        {"_guideSMBP", state.guideSMBP},
        {"_piecesAllInBottomOrder", state.piecesInTray},
    };
}

std::optional<JigsawBoardState> readBoardState(const Json& file, const JigsawBoardShape& shape) {
    JigsawBoardState state;
    state.over = file["over"].bool_value();

    std::set<int> seen;
    for (const Json& piece : file["_board"].array_items()) {
        const int id = piece["jid"].int_value();
        const Vec2 cell = cellFrom(piece["pos"]);
        if (id < 1 || id > shape.pieceCount || !seen.insert(id).second || cell.length() > kFarthestCell)
            return std::nullopt;
        state.pieces.emplace_back(id, cell);
    }
    // Cells the pieces come home to: the board numbers them as pieces before it asks whether they lie on it.
    for (const Json& json : file["_appearOrder"].array_items()) {
        const Vec2 cell = cellFrom(json);
        if (cell.length() > kFarthestCell)
            return std::nullopt;
        state.appearOrder.push_back(cell);
    }

    state.pieceAppearWaveIdx = boundedInt(file["_pieceAppearWaveIdx"], 0, shape.waveCount);
    state.pieceAppearOrderIdx = boundedInt(file["_pieceAppearOrderIdx"], 0, shape.pieceCount);
    // Each merge joins two groups into one.
    state.mergedCnt = boundedInt(file["_mergedCnt"], 0, std::max(shape.pieceCount - 1, 0));
    state.guideStepLeft =
        boundedInt(file["_guideStepLeft"], std::min(shape.guideSteps, 0), std::max(shape.guideSteps, 0));
    state.videoLooked = boundedInt(file["_videoLooked"], 0, kMostHints);
    state.guideSMBP = file["_guideSMBP"].bool_value();

    // A tray holds each piece once at most; a longer list, or one with other numbers, is no tray order.
    const auto& tray = file["_piecesAllInBottomOrder"].array_items();
    if (std::ssize(tray) <= shape.pieceCount) {
        for (const Json& id : tray)
            state.piecesInTray.push_back(id.int_value());
        if (!std::ranges::all_of(state.piecesInTray, [&](int id) { return id >= 1 && id <= shape.pieceCount; }))
            state.piecesInTray.clear();
    }
    return state;
}
