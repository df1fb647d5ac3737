"""The application shell in the real program: launch, screen shapes, packed assets and the Java side."""

import subprocess

import pytest
from PIL import Image

from driver import ROOT

# A scene of the shared sheets, a bitmap font, the typeface and a timeline with a sound.
SAMPLE_SCENE = "rateLayer_2.ccbi"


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
    game = launch("--size", screen, "--scene", SAMPLE_SCENE).start(group=7)
    assert game.tree().box[2:] == pytest.approx(design, abs=0.01)


def test_packed_assets_draw_the_same_screens(launch, tmp_path):
    packed = tmp_path / "packed"
    subprocess.run([ROOT / "tools/pack_assets.py", ROOT / "build/assets", packed], check=True)
    files = [file for file in packed.rglob("*") if file.is_file()]
    assert not any(file.suffix or file.read_bytes().startswith((b"\x89PNG", b"<?xml")) for file in files)

    def play(name, *options):
        game = launch(*options, data=tmp_path / name).start(group=7)
        game.wait(1)
        shots = [game.shot(tmp_path / f"{name}-first.png")]
        game("scene", SAMPLE_SCENE, None)
        shots.append(game.shot(tmp_path / f"{name}-sample.png"))
        return [Image.open(shot).tobytes() for shot in shots], game.missing_assets(), game.sounds()

    plain = play("plain")
    assert len(set(plain[0][1])) > 100, "the sample scene is blank"
    assert play("shipped", "--assets", packed) == plain
