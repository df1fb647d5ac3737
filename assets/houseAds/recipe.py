"""The house ads of two made-up games, as the gateway serves them, and the shelf on which their icons stand."""

from functools import partial
from string import Template
from typing import NamedTuple

import numpy as np
from artkit import controls, masks, paint
from artkit.palette import GOLD, GREEN, IVORY, ORANGE, Tone

from . import comet, pond

SCREEN = (640, 1136)
HERO_SIDE = 520
ICON_SIDE = 128
ICON_VIEW = (0, 180, 640, 640)  # The square of the scene behind an icon's hero.
SAMPLE_RATE = 44100


class Product(NamedTuple):
    name: str  # Of the archive and of its folder.
    title: str
    tagline: str
    scene: str  # SVG elements on the screen's 640 x 1136.
    hero: str  # SVG elements on 520 x 520.
    lettering: Tone
    button: Tone
    deep: str
    bob: int
    chime: tuple  # Hertz.


PRODUCTS = (
    Product("cometCourier", "Comet Courier", "Deliver parcels across the stars", comet.scene(), comet.hero(),
            GOLD, ORANGE, "#1b1446", 18, (523, 784, 1047)),
    Product("pebblePond", "Pebble Pond", "Stack stones. Find your balance.", pond.scene(), pond.hero(),
            IVORY, GREEN, "#17525c", 0, (440, 587, 659)),
)


def icon(scene, hero):
    size = (ICON_SIDE, ICON_SIDE)
    picture = paint.stack(masks.svg(scene, size, ICON_VIEW), masks.svg(hero, size, (0, 0, HERO_SIDE, HERO_SIDE)))
    outline, face = (masks.inside(masks.box_depth(size, 28 - inset, inset)) for inset in (1, 5))
    picture.putalpha(paint.fill(face, "#ffffff").getchannel("A"))
    return paint.stack(paint.fill(outline, "#ffffff"), picture)


def glass(size, radius):
    return paint.fill(masks.inside(masks.box_depth(size, radius, 1)), "#0b1020", 0.42)


def close_button():
    cross = masks.svg('<path d="M34 34l32 32m0-32L34 66" stroke="#fff" stroke-width="8" stroke-linecap="round"/>', (76, 76))
    return paint.stack(glass((76, 76), 38), cross)


def chime(notes, gap=0.09, seconds=0.9):
    time = np.arange(int(seconds * SAMPLE_RATE)) / SAMPLE_RATE
    ages = [np.maximum(time - gap * order, 0) for order in range(len(notes))]
    return 0.1 * sum(np.sin(2 * np.pi * hertz * age) * np.exp(-9 * age) * np.minimum(age * 200, 1)
                     for hertz, age in zip(notes, ages))


def fill_in(template, words):
    return Template(template.read_text()).substitute(words)


def fill_archive(product, a):
    name = product.name
    own = f"{name}/{name}"
    words = {"name": name, "tagline": product.tagline, "deep": product.deep, "bob": product.bob}
    a.data(f"{name}/MoskInterstitialAd.ccbi", a.job(fill_in, a.file("interstitial.ccbi"), words))
    a.image(f"{own}_scene.jpg", a.job(masks.svg, product.scene, SCREEN, (0, 0, *SCREEN)))
    a.sound(f"{own}_chime.mp3", a.job(chime, product.chime))
    download = partial(a.job, controls.button, (400, 116), product.button, "download", "Play free")
    a.sheet(f"{own}_parts", {
        f"{name}_hero.png": a.job(masks.svg, product.hero, (HERO_SIDE, HERO_SIDE), (0, 0, HERO_SIDE, HERO_SIDE)),
        f"{name}_title.png": a.job(paint.lettering, product.title, 76, product.lettering, product.deep),
        f"{name}_download.png": download(),
        f"{name}_download_down.png": download(True),
        f"{name}_badge.png": a.job(glass, (180, 44), 22),
        f"{name}_close.png": close_button,
    }, trim=False)
    a.data(f"{own}_adIcon.ccbi", a.job(fill_in, a.file("icon.ccbi"), words))
    a.sheet(f"{own}_adIcon", {f"{name}_adIcon_face.png": a.job(icon, product.scene, product.hero)})


def declare(a):
    a.image("houseAd_shelf.png", a.job(glass, (560, 170), 32))
    for product in PRODUCTS:
        a.served.archive(f"houseAds/{product.name}.zip", partial(fill_archive, product))
