"""`./run` in a real window on a virtual X server, with real mouse events."""

import signal
import subprocess
import time

import pytest
from PIL import Image, ImageChops, ImageGrab, ImageStat

from driver import ENVIRONMENT, ROOT
from wall_steps import Wall

DESIGN_HEIGHT = 1136
PATIENCE_SECONDS = 90
SERVER_ATTEMPTS = 5
SERVER_PATIENCE_SECONDS = 20


@pytest.fixture
def display():
    """A desktop that is lower than the game's screen, so that the window has to shrink.

    An X server resets whenever its last client leaves, as each screen grab and probe here does, and a client that
    connects meanwhile may be dropped: the game, which then has no window. So this one never resets.
    """
    for _ in range(SERVER_ATTEMPTS):
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-nolisten",
                                   "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        name = ":" + server.stdout.readline().strip()
        if name != ":" and answers(name, server):
            break
        stop(server)
    else:
        pytest.fail(f"no virtual X server answered in {SERVER_ATTEMPTS} attempts")
    yield name
    stop(server)


def answers(name, server):
    """Waits until the display of that server takes a client, which may come a while after the server has named it."""
    deadline = time.monotonic() + SERVER_PATIENCE_SECONDS
    while time.monotonic() < deadline and server.poll() is None:
        probe = subprocess.run(["xdotool", "getdisplaygeometry"], env={**ENVIRONMENT, "DISPLAY": name},
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=SERVER_PATIENCE_SECONDS)
        if probe.returncode == 0:
            return True
        time.sleep(0.1)
    return False


def stop(server):
    server.terminate()
    server.wait()


def difference(first, second):
    thumbnails = [picture.convert("RGB").resize((32, 56), Image.BOX) for picture in (first, second)]
    return sum(ImageStat.Stat(ImageChops.difference(*thumbnails)).mean) / 3


def window_once_it_shows(display, expected):
    """Waits until the only thing on the desktop looks like that screenshot, and gives its box."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while time.monotonic() < deadline:
        desktop = ImageGrab.grab(xdisplay=display)
        if (box := desktop.getbbox()) and difference(desktop.crop(box), Image.open(expected)) < 6:
            return box
        time.sleep(0.2)
    pytest.fail(f"the window never looked like {expected}")


@pytest.mark.parametrize("end", [signal.SIGTERM, signal.SIGINT], ids=["term", "int"])
def test_the_mouse_plays_and_an_ended_window_saves(launch, display, tmp_path, end):
    rehearsal = launch(data=tmp_path / "rehearsal").start(group=2)
    wall = Wall(rehearsal).arrive()
    wall_picture = rehearsal.shot(tmp_path / "wall.png")
    x, y = rehearsal.find("btnPlayBlock").center
    wall.play_blocks()
    rehearsal.wait(2)
    blocks_picture = rehearsal.shot(tmp_path / "blocks.png")

    prepared = launch()
    prepared.set("already_open", True)
    prepared.set("user_group", 2)
    prepared.close()
    environment = {**ENVIRONMENT, "DISPLAY": display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
    game = subprocess.Popen([ROOT / "run", "--data", prepared.data, "--country", "US"], env=environment)
    try:
        left, top, _, bottom = window_once_it_shows(display, wall_picture)
        scale = (bottom - top) / DESIGN_HEIGHT
        assert scale < 768 / DESIGN_HEIGHT
        click = ["mousemove", str(round(left + x * scale)), str(round(bottom - y * scale)), "click", "1"]
        subprocess.run(["xdotool", *click], env=environment, check=True)
        window_once_it_shows(display, blocks_picture)
        time.sleep(1)
        game.send_signal(end)
        assert game.wait(PATIENCE_SECONDS) == 0
    finally:
        game.kill()
    # The time played is booked only on the way to the background.
    assert launch().get("TorvaneGameTotalTimeSec", "java") is not None
