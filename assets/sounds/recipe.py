"""Every sound and the music."""

from . import effects, music

EFFECTS = {
    "btn": effects.button,
    "btn_press": effects.button_down,
    "select": effects.pick_up,
    "put1": effects.put_down,
    "appear": effects.shapes_appear,
    "wood": effects.line_clear,
    "score": effects.score_count,
    "over": effects.game_over,
    "newRecord": effects.new_record,
    "123": effects.merge,
    "jigsawOver": effects.picture_finished,
    "libao_open": effects.gift_opens,
    "move": effects.slide,
    "tuodong": effects.drag,
    "collect": effects.collect,
    "popup": effects.popup,
}


def declare(a):
    for name, effect in EFFECTS.items():
        a.sound(f"{name}.mp3", effect)
    for force in range(1, 8):
        a.sound(f"B_0{force}.mp3", a.job(effects.bump, force))
    for variant in range(1, 4):
        a.sound(f"wood{variant}.mp3", a.job(effects.line_clear, variant))
    for lines in range(2, 6):
        a.sound(f"woodm{lines}.mp3", a.job(effects.lines_clear, lines))
    for name in music.TUNES:
        a.sound(f"music_{name}.mp3", a.job(music.loop, name), kilobits=128)
