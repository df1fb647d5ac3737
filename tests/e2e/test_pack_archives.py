"""Packs as archivers other than the build's make them."""

import shutil
import subprocess

from gateway.client import PROJECT_ROOT, Gateway
from test_wall import FIRST_PACK, wall_at_first_pack

PASSWORD = "kpw417Mosaic860Harbinx"


def test_a_pack_with_sizes_of_sixty_four_bits_installs_and_plays(launch, tmp_path):
    served = tmp_path / "served"
    shutil.copytree(PROJECT_ROOT / "build" / "served", served)
    pack = served / "packs" / "parrot_pieces48.zip"
    subprocess.run(["unzip", "-q", "-P", PASSWORD, pack], cwd=tmp_path, check=True)
    pack.unlink()
    # The directory of such an archive gives each size as 4294967295, and the real one in the entry's own field.
    subprocess.run(["zip", "-qr", "-fz", "-P", PASSWORD, pack, "parrot_pieces48"], cwd=tmp_path, check=True)
    subprocess.run(["unzip", "-tqq", "-P", PASSWORD, pack], check=True)

    with Gateway(served) as gateway:
        game, wall = wall_at_first_pack(launch, gateway)
        with game:
            wall.press(FIRST_PACK)
            game.wait_until(lambda: wall.centered().mark is None)
            assert not game.find("btnWiFiTipClose")
            assert wall.centered().node.find(image="parrot_lock.webp")
            wall.play(FIRST_PACK)
            assert game.missing_assets() == []
