import pytest

from driver import Game
from gateway.client import Gateway


@pytest.fixture
def gateway():
    """A running stand-in gateway (gateway/README.md), for `launch("--services", gateway.url)`."""
    with Gateway() as running:
        yield running
        assert running.refusals() == [], "the game sent requests that the protocol does not allow"


@pytest.fixture
def launch(tmp_path):
    """Makes runs of the game, not yet started, that share one data folder. Each must end cleanly."""
    games = []

    def make(*options, data=tmp_path / "data", **settings):
        games.append(Game(data, *options, **settings))
        return games[-1]

    yield make
    for game in games:
        if game.process.poll() is None:
            assert game.close() == 0, game.stderr[-4000:]
        # The gateway of --local-services writes there.
        refused = [line for line in game.stderr.splitlines() if line.startswith("gateway: ") and " refused: " in line]
        assert refused == [], "the game sent requests that the protocol does not allow"
