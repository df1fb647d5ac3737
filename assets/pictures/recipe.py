"""The built-in pictures with their list, and the picture packs with the online list."""

import importlib
import os
import plistlib

from . import render, skeleton
from .catalogue import BUILT_IN, ONLINE
from .paint.shapes import HEIGHT, WIDTH

#: Has to match the game's pack password setting, whose default this is.
PACK_PASSWORD = os.environ.get("PICTURE_WALL_PACK_PASSWORD", "kpw417Mosaic860Harbinx")
PACK_FOLDER = "packs/"
ANIMATION_NAME = "alive"


def whole_picture_sheet(image_name):
    """The sheet that the game loads with every picture. Its pieces are cut at run time, so it has a single frame."""
    size = f"{{{WIDTH},{HEIGHT}}}"
    frame = {"frame": f"{{{{0,0}},{size}}}", "offset": "{0,0}", "rotated": False, "sourceSize": size}
    return plistlib.dumps({"frames": {image_name: frame}, "metadata": {"size": size, "textureFileName": image_name}})


def declare_picture(a, picture, folder=""):
    scene = importlib.import_module(f".scenes.{picture.name}", __package__)
    layers = a.job(render.cutouts, scene, picture.name)
    whole = a.job(render.whole, layers)
    a.image(f"{folder}{picture.id}_bk.webp", whole)
    a.data(f"{folder}{picture.id}.plist", whole_picture_sheet(f"{picture.id}_bk.webp"))
    a.image(f"{folder}{picture.name}_unlock.webp", a.job(render.finished, whole))
    a.image(f"{folder}{picture.name}_lock.webp", a.job(render.sketch, whole))
    if picture.animated:
        declare_skeleton(a, picture, layers, folder)


def declare_skeleton(a, picture, layers, folder):
    stem = f"{picture.id}_{ANIMATION_NAME}"
    a.json(f"{folder}{picture.id}.json", skeleton.configuration(ANIMATION_NAME))
    a.image(f"{folder}{stem}0.webp", a.job(skeleton.page, layers))
    a.data(f"{folder}{stem}.atlas", a.job(skeleton.atlas, layers, f"{stem}0.webp"))
    a.data(f"{folder}{stem}.skel", a.job(skeleton.description, layers))


def declare_pack(a, picture):
    a.served.archive(f"{PACK_FOLDER}{picture.id}.zip", lambda pack: declare_picture(pack, picture, f"{picture.id}/"),
                     password=PACK_PASSWORD)


def picture_list(pictures, url_prefix):
    return {"version": "1", "downloadUrlPrefix": url_prefix, "list": [picture.list_entry for picture in pictures]}


def declare(a):
    for picture in BUILT_IN:
        declare_picture(a, picture)
    for picture in ONLINE:
        declare_pack(a, picture)
    a.json("list-telm.json", picture_list(BUILT_IN, ""))
    # The gateway puts its own address in front of the prefix.
    a.served.json("list-online.json", picture_list(ONLINE, PACK_FOLDER))
