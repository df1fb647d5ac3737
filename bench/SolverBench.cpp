// The placement solver runs inside a frame whenever new shapes are dealt. Its worst case must stay under 2 ms.
#include "blocks/rules/Lines.h"
#include "blocks/rules/ShapeSource.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/Shapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace blocks;

namespace {

constexpr int kGames = 300;
constexpr int kMostDeals = 200;
constexpr int kTimings = 3;

struct Deal {
    Field field;
    ShapeSet ids;
};

ShapeSource smallBoardShapes() {
    if (!g_bCfg) {
        g_bCfg = CbCfg::instance();
        initShapes();
        initMapCfgs();
        preparePatterns();
    }
    return {kBoardListed8, g_mapCfg[kBoardListed8]};
}

Field emptyField() {
    return {{8, 8}, {5, 5}, false};
}

/// Makes the drop that clears most; false when the shape fits nowhere.
bool playGreedily(Field& field, const Cells& shape) {
    const Cells drops = field.dropCells(shape);
    if (drops.empty())
        return false;
    const auto linesAt = [&](Cell drop) { return getEraseStatic(field, field.coveredCells(shape, drop)); };
    const Cell best = std::ranges::max(drops, {}, [&](Cell drop) { return linesAt(drop).lines.size(); });
    const EraseResult cleared = linesAt(best);
    for (const Cell cell : field.coveredCells(shape, best))
        field.set(cell, 1);
    for (const auto& [cell, axis] : cleared.axisOfCell)
        field.set(cell, kBlank);
    return true;
}

std::vector<Deal> dealsOfWholeGames(ShapeSource shapes) {
    std::vector<Deal> deals;
    for (int game = 0; game < kGames; ++game) {
        Field field = emptyField();
        const auto play = [&](const PatternId& id) { return playGreedily(field, shapes.getPattern(id)->cells); };
        for (int deal = 0; deal < kMostDeals; ++deal) {
            shapes.createLvlSpecies(1 + deal / 3);
            deals.push_back({field, shapes.drawSet()});
            if (!std::ranges::all_of(deals.back().ids, play))
                break;
        }
    }
    return deals;
}

/// The best of a few timings, so that a busy machine does not make a deal look slow.
double secondsToSolve(const ShapeSource& shapes, const Deal& deal) {
    std::chrono::duration<double> best(1);
    for (int timing = 0; timing < kTimings; ++timing) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(shapes.beShapePatternsCanSolve(deal.field, deal.ids));
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

void solveRepeatedly(benchmark::State& state, const ShapeSource& shapes, const Deal& deal) {
    for (auto _ : state)
        benchmark::DoNotOptimize(shapes.beShapePatternsCanSolve(deal.field, deal.ids));
}

void SolverSlowestDealOfWholeGames(benchmark::State& state) {
    static const ShapeSource shapes = smallBoardShapes();
    static const std::vector<Deal> deals = dealsOfWholeGames(shapes);
    static const Deal slowest =
        std::ranges::max(deals, {}, [](const Deal& deal) { return secondsToSolve(shapes, deal); });
    solveRepeatedly(state, shapes, slowest);
    state.counters["deals"] = static_cast<double>(deals.size());
}

/// Two small shapes fit almost anywhere and the large square nowhere, so that every pair of drops is tried.
void SolverExhaustiveSearch(benchmark::State& state) {
    Deal deal{emptyField(), {{-1, 0}, {-1, 9}, {-1, 7}}};
    for (const Cell cell : {Cell{2, 2}, {5, 2}, {2, 5}, {5, 5}})
        deal.field.set(cell, 1);
    solveRepeatedly(state, smallBoardShapes(), deal);
}

} // namespace

BENCHMARK(SolverSlowestDealOfWholeGames)->Unit(benchmark::kMillisecond);
BENCHMARK(SolverExhaustiveSearch)->Unit(benchmark::kMillisecond);
