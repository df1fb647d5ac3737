"""Usage, retention and level reports of the real program, as the gateway receives them."""

import json

import pytest

from blocks_bot import open_blocks
from driver import START_TIME

DAY = 86400
FIRST_DAY = START_TIME // DAY
SERVER_DATE = 1_700_000_000
GROUP = 7
USAGE_RECORD = "user_data_gt_214_201"
REPLY_SECONDS = 0.1  # Enough frames for replies, and for the requests that they set off.
BITMAP = slice(2, 12)
SIGN_BIT = -(2**31)


class Reports:
    """What the gateway has received since each kind was last asked for."""

    def __init__(self, gateway):
        self._gateway = gateway
        self._seen = {}

    def _new(self, endpoint):
        requests = self._gateway.requests(endpoint)
        seen, self._seen[endpoint] = self._seen.get(endpoint, 0), len(requests)
        return [request["data"] for request in requests[seen:]]

    def syncs(self):
        return self._new("usage_sync")

    def full(self):
        return [report["i"] for [report] in self._new("retention_report")]

    def daily(self):
        return [report["i"] for [report] in self._new("retention_daily")]

    def levels(self):
        return [report for [report] in self._new("level_report")]


@pytest.fixture
def reports(gateway):
    gateway.set(server_date=SERVER_DATE)
    return Reports(gateway)


@pytest.fixture
def prepare(launch, gateway):
    """Makes a run, not yet started, at noon of that day after the install."""

    def make(day=0, sampled=True):
        game = launch("--services", gateway.url, clock=START_TIME + day * DAY)
        for sample in ("IsGTStatisticsUserState", "isLevelStatisticsUserState"):
            game.set(sample, int(sampled), "java")
        return game

    return make


def start(game):
    game.start(GROUP).wait(REPLY_SECONDS)
    return game


def leave(game, at):
    game("clock", at)
    game("background")
    game.wait(REPLY_SECONDS)


def usage_record(game):
    return json.loads(game.get(USAGE_RECORD))


def test_an_install_is_followed_from_its_first_day_to_beyond_its_second_year(prepare, reports):
    def visit(day):
        """Plays for a minute. Gives the last full report, the daily ones, and the days in the first sync."""
        with start(prepare(day)) as game:
            syncs = reports.syncs()
            leave(game, at=START_TIME + day * DAY + 60)
        reports.syncs()
        return reports.full()[-1], reports.daily(), syncs[0]["days"] if syncs else None

    full, daily, days = visit(0)
    install_id = full[0]
    assert (len(full), full[1], full[BITMAP], full[75]) == (76, SERVER_DATE, [0] * 10, GROUP)
    assert daily == [] and list(days) == ["0"]

    full, daily, days = visit(1)
    assert full[BITMAP] == [1] + [0] * 9
    assert daily == [[FIRST_DAY + 1, SERVER_DATE, 60, 1, GROUP]]
    assert list(days) == ["0", "1"] and days["0"].startswith("1,60,1,1,")

    full, daily, days = visit(33)
    assert full[BITMAP] == [1, 1] + [0] * 8
    assert daily == [[FIRST_DAY + 33, SERVER_DATE + DAY, 60, 1, GROUP]]
    assert list(days) == ["1", "33"]

    full, daily, days = visit(321)
    assert full[BITMAP] == [1, 1] + [0] * 7 + [SIGN_BIT]
    assert set(days) == {"33", "321"}

    full, daily, days = visit(731)
    assert days is None, "the usage record ends after two years"
    assert daily == [[FIRST_DAY + 731, SERVER_DATE + 321 * DAY, 60, 1, GROUP]]
    uses, days_of_use, play_seconds = full[61], full[62], full[72]
    assert (full[0], uses, days_of_use, play_seconds) == (install_id, 4, 4, 4 * 60)


def test_a_new_use_begins_after_more_than_two_minutes_away(prepare):
    game = start(prepare())
    for leave_at, away, uses in [(10, 120, 1), (140, 121, 2)]:
        leave(game, at=START_TIME + leave_at)
        game("clock", START_TIME + leave_at + away)
        game("foreground")
        assert usage_record(game)["totalUseCount"] == uses
        assert json.loads(game.get("c1_nfd", "java")) == {str(FIRST_DAY): uses}
    assert usage_record(game)["totalMin"] == 20


@pytest.mark.parametrize("day, gap", [(1, 300), (2, 600)])
def test_both_reports_keep_their_gap(prepare, reports, day, gap):
    start(prepare()).close()
    game = start(prepare(day))
    assert reports.syncs() and reports.full() and reports.levels()

    for seconds, expected in [(gap, 0), (gap + 1, 1)]:
        game("clock", START_TIME + day * DAY + seconds)
        game("native", "a/a/a/platform", "nativeSendMessage2Cpp", "resetSendDayAndhandSendRequest", "")
        game.wait(REPLY_SECONDS)
        assert len(reports.full()) == expected
        game("scene", "gameLayer3D.ccbi", None)
        game.wait(REPLY_SECONDS)
        assert reports.levels(), "a level start is what asks for the sync"
        assert bool(reports.syncs()) == bool(expected)


def test_going_to_the_background_reports_before_and_after_the_visit_is_booked(prepare, reports):
    game = start(prepare())
    assert reports.full() and reports.syncs()
    leave(game, at=START_TIME + 700)
    assert sorted(report[72] for report in reports.full()) == [0, 700]
    assert reports.syncs()[0]["days"]["0"].startswith("1,700,")


@pytest.mark.parametrize("sampled", [True, False])
def test_only_sampled_installs_report_usage_and_levels(prepare, reports, sampled):
    game = prepare(sampled=sampled)
    open_blocks(game, number=5, group=GROUP)
    game.wait(1)

    levels = reports.levels()
    started = sorted((report["f"][0], report["f"][2], report["f"][3]) for report in levels)
    assert started == ([(0, GROUP, 1), (5, 1, 1)] if sampled else [])
    assert all((len(report["f"]), len(report["g"])) == (30, 24) for report in levels)
    assert bool(reports.syncs()) == sampled
    assert reports.full()
    assert ",0*0*0|5*0*0," in usage_record(game)["0"]


def test_failed_reports_are_resent_a_few_times(prepare, reports, gateway):
    for endpoint in ("retention_report", "level_report", "usage_sync"):
        gateway.override(endpoint, status=500)
    game = start(prepare())
    reports.syncs()
    first_reports = len(reports.full())
    assert first_reports and len(reports.levels()) == 1

    for resent_reports, resent_levels in [(1, 1), (1, 0), (1, 0), (0, 0)]:
        game.wait(5.1)
        assert len(reports.full()) == resent_reports * first_reports
        assert len(reports.levels()) == resent_levels
    assert reports.syncs() == []
    assert game.get("ReturnIntervalSendDay2", "java") == 0


def test_damaged_records_start_anew(prepare, reports):
    start(prepare()).close()
    game = prepare(day=2)
    game.set(USAGE_RECORD, game.get(USAGE_RECORD)[:-10])
    for key in ("MOSKReturnArray", "MOSKIntSpare", "MOSKStringSpare", "c1_nfd", "c2_sfd"):
        game.set(key, '{"1,2,', "java")
    start(game)

    sync = reports.syncs()[-1]
    assert (sync["flt"], sync["tuc"], list(sync["days"])) == (START_TIME + 2 * DAY, 1, ["0"])
    assert reports.full()[-1][BITMAP] == [2] + [0] * 9
    assert reports.daily() == [[FIRST_DAY + 2, SERVER_DATE, 0, 0, GROUP]]
