"""The block game's daily ranking, at the root of its host.

It ranks a score among the best scores of the other players that it has heard from.
Values: `rank_rivals`, further scores to rank against (default: a spread of typical games).
"""

from ..checks import FORM_HEADERS, NOT_EMPTY, Expect, Integer, Json, Object, Text
from ..routing import endpoint

TYPICAL_SCORES = (60, 120, 180, 260, 380, 520, 800, 1400)
REQUEST = Expect(
    {
        "data": Json(
            Object(
                {
                    "appInfo": Text(r".*_.+_.+"),  # the app's name, package name and version, joined by "_"
                    "rankId": Text(r".*[0-9]{2}", empty=False),  # the app, then the board type and the game mode
                    "score": Integer(minimum=0),
                    "uid": NOT_EMPTY,  # the player's install
                }
            )
        )
    },
    method="POST",
    in_body=True,
    headers=FORM_HEADERS,
    url_encoded=("data",),
)


@endpoint("/", act=-1, expects=REQUEST)
def today_rank(request, state):
    report = request.data
    score, player = report["score"], report["uid"]
    best = state.values.setdefault("rank_scores", {}).setdefault(str(report.get("rankId")), {})
    best[player] = max(best.get(player, 0), score)
    rivals = [*state.values.get("rank_rivals", TYPICAL_SCORES), *(best[other] for other in best if other != player)]
    return {"status": 1, "rate": 100 * sum(rival < score for rival in rivals) / len(rivals) if rivals else 100}
