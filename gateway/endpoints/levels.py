"""The level-statistics gateway. A report is accepted if both of its arrays have the right number of positions."""

from ..routing import endpoint

EVENT_POSITIONS = 30
PLAYER_POSITIONS = 24


@endpoint("/appfloor/selfpush/gameframe/www/wwwroot/gateway.php", act=203)
def level_report(request, state):
    match request.data:
        case [{"f": list(event), "g": list(player), "p": str()}]:
            return {"status": int((len(event), len(player)) == (EVENT_POSITIONS, PLAYER_POSITIONS))}
    return {"status": 0}
