"""The application shell in the real program: launch, screen shapes, packed assets and the Java side."""

import subprocess

import pytest
from PIL import Image

from blocks_bot import BlocksBot, open_blocks
from driver import ROOT

GAME_THAT_ASKS_FOR_A_RATING = 10


def test_the_group_and_the_installation_id_last_from_run_to_run(launch):
    first = launch(seed=1).start()
    assert [call["java"] for call in first.history("java")][:3] == ["getPackageName", "getInstallationUUID", "setLogMode"]
    identity = first.get("user_group"), first.get("app/installationId", "java")
    assert 7 <= identity[0] <= 12 and identity[1]
    first.close()

    second = launch(seed=2).start()
    assert (second.get("user_group"), second.get("app/installationId", "java")) == identity


@pytest.mark.parametrize("screen, design", [("768x1024", (852, 1136)), ("540x1170", (640, 1386.67))])
def test_the_design_grows_to_the_shape_of_the_screen(launch, screen, design):
    game = launch("--size", screen).start(group=7)
    assert game.tree().box[2:] == pytest.approx(design, abs=0.01)


def test_packed_assets_draw_the_same_screens(launch, tmp_path):
    packed = tmp_path / "packed"
    subprocess.run([ROOT / "tools/pack_assets.py", ROOT / "build/assets", packed], check=True)
    files = [file for file in packed.rglob("*") if file.is_file()]
    assert not any(file.suffix or file.read_bytes().startswith((b"\x89PNG", b"<?xml")) for file in files)

    def play(name, *options):
        game = launch(*options, data=tmp_path / name).start(group=7)

        def screen():
            game.wait(1)
            return Image.open(game.shot(tmp_path / "screen.png")).tobytes()

        screens = [screen()]
        game("scene", "gameLayer3D.ccbi", None)
        screens.append(screen())
        BlocksBot(game).follow_guide()
        screens.append(screen())
        assert game.missing_assets() == []
        return screens, game.sounds()

    screens, sounds = plain = play("plain")
    assert all(len(set(screen)) > 100 for screen in screens) and sounds
    assert play("shipped", "--assets", packed) == plain

    # The same pack under another package name cannot be read: so the run above did read the pack.
    alien = tmp_path / "alien"
    subprocess.run([ROOT / "tools/pack_assets.py", ROOT / "build/assets", alien, "--package", "a.b"], check=True)
    game = launch("--assets", alien, data=tmp_path / "alien-data").start(group=7)
    assert "jigsawMapLayer.ccbi" in game.missing_assets()


@pytest.mark.parametrize("star, method, event", [(5, "goRating", "rate2shop"), (4, "sendMail", "rate2feedback")])
def test_a_rating_reaches_the_java_side_and_is_asked_for_only_once(launch, star, method, event):
    game = launch()
    open_blocks(game, GAME_THAT_ASKS_FOR_A_RATING)
    game.tap(f"btnStar{star}")
    game.tap("btnRate")
    game.wait(0.5)
    assert [call["java"] for call in game.history("java") if call["java"] in ("goRating", "sendMail")] == [method]
    assert not game.find("btnRate")
    game.close()
    assert event in (game.data / "events.log").read_text()

    again = launch()
    open_blocks(again, GAME_THAT_ASKS_FOR_A_RATING)
    assert not again.find("btnRate")
