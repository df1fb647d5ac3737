import pytest

from driver import Game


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
