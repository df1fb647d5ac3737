"""The retention gateway. A report is accepted if it has the right number of positions.

Values: `server_date`, the Unix second under which it knows every install (default: SERVER_DATE).
"""

from ..routing import endpoint

PATH = "/remain/www/wwwroot/gateway.php"
SERVER_DATE = 1_773_100_800  # 2026-03-10 00:00 UTC. Fixed, so that a scripted run always stores the same.
FULL_REPORT_POSITIONS = 76
DAILY_REPORT_POSITIONS = 5


def _acknowledge(request, positions):
    match request.data:
        case [{"i": list(values), "p": str()}] if len(values) == positions:
            return {"status": 1}
    return {"status": 0}


@endpoint(PATH, act=303)
def server_date(request, state):
    return {"status": 1, "data": state.values.get("server_date", SERVER_DATE)}


@endpoint(PATH, act=304)
def retention_report(request, state):
    return _acknowledge(request, FULL_REPORT_POSITIONS)


@endpoint(PATH, act=305)
def retention_daily(request, state):
    return _acknowledge(request, DAILY_REPORT_POSITIONS)
