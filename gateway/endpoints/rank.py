"""The block game's daily ranking, at the root of its host.

It ranks a score among the best scores of the other players that it has heard from.
Values: `rank_rivals`, further scores to rank against (default: a spread of typical games).
"""

from ..routing import endpoint

TYPICAL_SCORES = (60, 120, 180, 260, 380, 520, 800, 1400)


@endpoint("/", act=-1)
def today_rank(request, state):
    report = request.data
    if not isinstance(report, dict) or not isinstance(report.get("score"), int):
        return {"status": 0}
    score, player = report["score"], str(report.get("uid"))
    best = state.values.setdefault("rank_scores", {}).setdefault(str(report.get("rankId")), {})
    best[player] = max(best.get(player, 0), score)
    rivals = [*state.values.get("rank_rivals", TYPICAL_SCORES), *(best[other] for other in best if other != player)]
    return {"status": 1, "rate": 100 * sum(rival < score for rival in rivals) / len(rivals) if rivals else 100}
