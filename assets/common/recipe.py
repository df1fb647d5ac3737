"""What every screen shares: the typeface, bitmap fonts, buttons, panels, emblems and the game's icon."""

from artkit import controls, emblems, icons, light, paint
from artkit.palette import BLUE, GOLD, GREEN, GREY, IVORY, ORANGE, PLUM, RED, TEAL, TYPEFACE, WALNUT, WHITE

from . import branding, glyphs

ROUND_BUTTONS = {
    ORANGE: ("back", "home", "pause", "restart", "gear", "left", "right", "rank"),
    GREEN: ("play", "next", "check", "download"),
    TEAL: ("blocks", "picture", "eye", "help", "share", "mail"),
    RED: ("close", "heart", "gift"),
    PLUM: ("hint", "video", "star"),
}
SWITCHES = {
    "btnEffect.png": ("sound", TEAL),
    "btnEffectOff.png": ("sound_off", GREY),
    "btnMusic.png": ("music", TEAL),
    "btnMusicOff.png": ("music_off", GREY),
    "btnSun.png": ("sun", ORANGE),
    "btnMoon.png": ("moon", BLUE),
    "btnMode2.png": ("grid", TEAL),
}
#: Switches whose frames end in 1 (at rest) and 2 (pressed).
NUMBERED_SWITCHES = {
    "btn_sound_on_": ("sound", TEAL),
    "btn_sound_off_": ("sound_off", GREY),
    "misic_y0": ("sound", TEAL),
    "misic_n0": ("sound_off", GREY),
}
PILLS = {"green": GREEN, "orange": ORANGE, "teal": TEAL, "red": RED, "grey": GREY}
PILL_SIZE = (300, 100)
STATES = {"": False, "_down": True}


def round_buttons(a):
    frames = {name: a.job(controls.round_button, icon, tone=tone) for name, (icon, tone) in SWITCHES.items()}
    for number, (suffix, pressed) in enumerate(STATES.items(), 1):
        for tone, names in ROUND_BUTTONS.items():
            for icon in names:
                frames[f"ui_{icon}{suffix}.png"] = a.job(controls.round_button, icon, tone=tone, pressed=pressed)
        for stem, (icon, tone) in NUMBERED_SWITCHES.items():
            frames[f"{stem}{number}.png"] = a.job(controls.round_button, icon, tone=tone, pressed=pressed)
    return frames


def plates(a):
    pills = {f"ui_pill_{name}{suffix}.png": a.job(controls.button, PILL_SIZE, tone, pressed=pressed)
             for name, tone in PILLS.items() for suffix, pressed in STATES.items()}
    return pills | {
        "ui_panel.png": a.job(controls.panel, (560, 560)),
        "ui_plate.png": a.job(controls.plate, (120, 72)),
        "ui_plate_dark.png": a.job(controls.plate, (120, 72), WALNUT),
        "ui_well.png": a.job(controls.well, (120, 48)),
        "ui_bar.png": a.job(controls.bar, (300, 36)),
        "ui_ribbon.png": a.job(controls.ribbon),
        "ui_ribbon_teal.png": a.job(controls.ribbon, tone=TEAL),
        "ui_bubble.png": a.job(controls.bubble, (240, 120)),
        "ui_shadow.png": a.job(light.soft_shadow, (120, 120)),
    }


def figures(a):
    return {f"icon_{name}.png": a.job(icons.flat, name, 64) for name in icons.ICONS} | {
        "ui_piece.png": a.job(emblems.puzzle_piece),
        "ui_coin.png": a.job(emblems.coin),
        "ui_lock.png": a.job(emblems.badge, "lock"),
        "ui_no_network.png": a.job(emblems.badge, "wifi_off", 180, ORANGE),
        "ui_hand.png": a.job(emblems.hand),
        "ui_touch.png": a.job(emblems.touch_ring),
        "ui_glow.png": a.job(light.glow, (256, 256)),
        "ui_sparkle.png": a.job(light.sparkle),
        "ui_dot.png": a.job(light.glow, (32, 32), WHITE),
        "ui_confetti.png": a.job(light.confetti),
        "ui_vignette.png": a.job(light.vignette, (128, 224)),
        "Vossahuakuai_star.png": a.job(emblems.star, 84),
        "Vossahuakuai_star_shadow.png": a.job(emblems.star, 84, earned=False),
    }


def prizes(a):
    return {
        "ui_trophy.png": a.job(emblems.trophy, 260),
        "ui_crown.png": a.job(emblems.badge, "crown"),
        "ui_rays.png": a.job(light.rays, 512, colour=paint.mix(GOLD.light, GOLD.base, 0.6)),
    }


def declare(a):
    a.data("ui.ttf", TYPEFACE)
    a.font("title", TYPEFACE, 64, **glyphs.style(64, IVORY, WALNUT.base))
    a.font("gold", TYPEFACE, 96, "0123456789+-x/%.,: ", **glyphs.style(96, GOLD))
    a.font("count", TYPEFACE, 34, **glyphs.style(34, IVORY._replace(base=WHITE), WALNUT.base))

    a.sheet("new_ui0", round_buttons(a), trim=False)
    a.sheet("new_ui1", plates(a), trim=False)
    a.sheet("new_ui2", figures(a), trim=False)
    a.sheet("prize_cup", prizes(a))

    a.image("empty_for_crash.png", paint.blank((2, 2)))
    a.image("icon.png", branding.icon)
    a.image("ui_logo.png", branding.logo)
