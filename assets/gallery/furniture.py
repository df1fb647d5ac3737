"""Lamps, the clock, shelves, seats and the cat."""

import math

from artkit import light, masks, paint, wood
from artkit.palette import BLUE, CHERRY, CREAM, GOLD, GREEN, INK, IVORY, OAK, ORANGE, PAPER, RED, TEAL, WALNUT

from .drawing import against_wall, draw, padded, turned

CLOCK_SIDE = 220


def _shade(top, height, top_half, bottom_half):
    """A lit, pleated lampshade."""
    bottom = top + height
    pleats = "".join(f"M{top_half * i / 4} {top + 2}L{bottom_half * i / 4} {bottom}" for i in range(-3, 4))
    return ('<radialGradient id="lit" cy=".7" r=".75"><stop stop-color="#fffef0"/><stop offset=".55" '
            'stop-color="#ffe9a0"/>'
            '<stop offset="1" stop-color="#f5b95a"/></radialGradient>'
            f'<path d="M{-top_half} {top}H{top_half}L{bottom_half} {bottom}Q0 {bottom + 12} {-bottom_half} {bottom}Z" '
            f'fill="url(#lit)" stroke="#b5772c" stroke-width="1.6"/><path d="{pleats}" stroke="#d9973c" opacity=".35"/>'
            f'<path d="M{bottom_half} {bottom}Q0 {bottom + 12} {-bottom_half} {bottom}M{-top_half} {top}H{top_half}" '
            f'fill="none" stroke="{RED.dark}" stroke-width="5"/>')


def floor_lamp():
    return against_wall(draw((190, 560), f"""<rect x="-5" y="-440" width="10" height="424" {turned("gold")}/>
        <g {turned("gold")}><ellipse cy="-300" rx="10" ry="15"/><ellipse cy="-44" rx="11" ry="18"/></g>
        <path d="M-56 -2Q-52 -26 0 -30Q52 -26 56 -2Z" {turned("walnut")}/>
        <path d="M30 -430V-384" stroke="{GOLD.deep}" stroke-width="2"/><circle cx="30" cy="-380" r="5"
            {turned("gold")}/>
        {_shade(-554, 122, 48, 88)}"""))


def sconce():
    return against_wall(draw((116, 170), f"""<ellipse cy="-36" rx="20" ry="33" {padded("gold")}/>
        <g {turned("gold")}><rect x="-4" y="-96" width="8" height="60"/><circle cy="-36" r="10"/>
        <path d="M-17 -80H17Q14 -66 0 -66Q-14 -66 -17 -80Z"/></g>{_shade(-165, 70, 28, 52)}"""))


def pendant():
    return against_wall(draw((180, 330), f"""<path d="M0 -330V-110" stroke="{WALNUT.deep}" stroke-width="4"/>
        <circle cy="-28" r="24" fill="#fffbe0"/><rect x="-13" y="-124" width="26" height="28" rx="6" {turned("gold")}/>
        <path d="M-84 -32C-80 -126 80 -126 84 -32Z" {turned("teal")}/>
        <rect x="-87" y="-36" width="174" height="9" rx="4" {turned("gold")}/>"""))


def picture_light():
    return against_wall(draw((190, 60), f"""<rect x="-24" y="-24" width="48" height="20" rx="8" {padded("gold")}/>
        <rect x="-4" y="-40" width="8" height="26" rx="3" {turned("gold")}/>
        <rect x="-84" y="-38" width="168" height="8" rx="4" fill="#fffbe0"/>
        <rect x="-92" y="-57" width="184" height="22" rx="11" {padded("gold")}/>"""))


def clock_face():
    size = (CLOCK_SIDE, CLOCK_SIDE)
    depth = masks.box_depth(size, CLOCK_SIDE, 1)
    dial = masks.inside(depth - 22)
    ticks = masks.svg("".join(f'<path d="M0 -{72 if hour % 3 else 80}V-80" stroke="{INK}" stroke-width="4" '
                              f'transform="rotate({30 * hour})"/>' for hour in range(12)), size, (-110, -110, *size))
    image = paint.stack(paint.fill(dial, paint.gradient(size, CREAM, PAPER)), ticks,
                        paint.inner_shadow(dial, 4, (2, 6), 0.4),
                        wood.moulded(depth, 24, wood.grain(size, CHERRY, 2, scale=0.6), CHERRY))
    for hour in (3, 6, 9, 12):
        angle = hour * math.pi / 6
        paint.place(image, paint.fill(masks.text_mask(str(hour), 26, 2), INK),
                    (110 + 64 * math.sin(angle), 110 - 64 * math.cos(angle)))
    return against_wall(image)


def clock_hand(length, width, colour):
    """Points to twelve, and turns about the picture's centre."""
    body = (f'<path d="M{-width / 2} 12L{-width / 4} {-length}H{width / 4}L{width / 2} 12Z" fill="{colour}" '
            f'stroke="{colour}" stroke-width="2"/><circle r="{4 + width / 2}" fill="{colour}"/><circle r="2.5" '
            f'fill="{GOLD.base}"/>')
    return paint.with_shadow(masks.svg(body, (24, 160), (-12, -80, 24, 160)), 1.2, (0, 0))


def shelf(width=300):
    image = paint.blank((width, 76))
    bracket = wood.carve(masks.depth_of(masks.svg_mask('<path d="M4 0H26V22Q26 52 15 54Q4 52 4 22Z"/>', (30, 56),
                                                       (0, 0, 30, 56)), 6), CHERRY, 5, vertical=True)
    for x in (48, width - 48):
        paint.place(image, bracket, (x, 46))
    return against_wall(paint.place(image, wood.block((width, 24), OAK, 6, 5, 4, scale=0.6), (width / 2, 12)))


def books():
    parts, x = [], -74
    for name, width, height, lean in (("red", 26, 104, 0), ("teal", 20, 90, 0), ("orange", 30, 112, 0),
                                      ("ivory", 18, 96, 0),
                                      ("blue", 24, 100, -14)):
        x += 24 if lean else 0
        parts.append(f'<g transform="translate({x} -2) rotate({lean})"><rect y="{-height}" width="{width}" '
                     f'height="{height}" '
                     f'rx="3" {turned(name)}/>'
                     f'<path d="M4 -12H{width - 4}M4 {12 - height}H{width - 4}M4 {18 - height}H{width - 4}'
                     f'M{width / 2} -36V{38 - height}" stroke="#fff3c4" stroke-width="2.5"/></g>')
        x += width
    return against_wall(draw((156, 118), "".join(parts)))


def sideboard():
    image = draw((400, 230),
                 "".join(f'<path d="M{x - 12} -50H{x + 12}L{x * 1.05 + 6} -2H{x * 1.05 - 6}Z" {turned("walnut")}/>'
                                     for x in (-150, 150)))
    paint.place(image, wood.block((372, 170), WALNUT, 10, 5, 1), (200, 102))
    knob = draw((22, 22), f'<circle cy="-11" r="8" {padded("gold")}/>')
    for x, knob_x in ((82, 118), (318, 282)):
        paint.place(image, wood.block((112, 142), CHERRY, 8, 7, x, True, 0.7), (x, 104))
        paint.place(image, knob, (knob_x, 100))
    for y in (56, 104, 152):
        paint.place(image, wood.block((112, 45), CHERRY, 7, 6, y, scale=0.7), (200, y))
        paint.place(image, knob, (200, y))
    return against_wall(paint.place(image, wood.block((400, 24), CHERRY, 8, 5, 9), (200, 12)))


def seat(places, tone):
    """An armchair, or a sofa for more than one."""
    half = 75 * places
    lefts = range(-half, half, 150)
    legs = "".join(f'<path d="M{x - 11} -44H{x + 11}L{x + 6} -2H{x - 6}Z" {turned("walnut")}/>'
                   for x in (-half - 14, half + 14))
    buttons = "".join(f'<circle cx="{left + dx}" cy="{y}" r="4"/>' for left in lefts
                      for dx, y in ((35, -232), (75, -232), (115, -232), (55, -196), (95, -196)))
    cushions = "".join(f'<rect x="{left}" y="-134" width="150" height="54" rx="22"/>' for left in lefts)
    arms = "".join(f'<path transform="scale({side} 1)" '
                   f'd="M{half - 4} -52V-150C{half - 8} -196 {half + 66} -196 {half + 58} -146'
                   f'Q{half + 54} -130 {half + 42} -126V-52Q{half + 42} -38 {half + 20} -38'
                   f'Q{half - 4} -38 {half - 4} -52Z"/>'
                   for side in (-1, 1))
    return against_wall(draw((2 * half + 130, 296), f"""{legs}<g {padded(tone)}>
        <path d="M{-half - 16} -90V-230Q{-half - 16} -282 {-half + 40} -284Q0 -298 {half - 40} -284
                 Q{half + 16} -282 {half + 16} -230V-90Z"/>
        <g fill="#000" stroke="none" opacity=".25">{buttons}</g>
        <rect x="{-half - 10}" y="-92" width="{2 * half + 20}" height="52" rx="8"/>{cushions}</g>
        <path transform="translate({-half + 46} -166) rotate(-12)"
            d="M-42 -40Q0 -32 42 -40Q34 0 42 40Q0 32 -42 40Q-34 0 -42 -40Z" {padded("gold")}/>
        <g {padded(tone)}>{arms}</g>"""))


def rug(size=(520, 96)):
    rings = ((1, RED.dark), (0.94, IVORY.base), (0.86, RED.base), (0.66, ORANGE.light), (0.58, TEAL.dark),
             (0.34, IVORY.base))
    return draw(size, "".join(f'<ellipse cy="{-size[1] / 2}" rx="{share * (size[0] / 2 - 2)}" '
                              f'ry="{share * (size[1] / 2 - 2)}" fill="{colour}"/>' for share, colour in rings))


def sleeping_cat():
    return against_wall(draw((180, 96), f"""<g {padded("orange")}>
        <path d="M-50 -4C-70 -96 92 -112 80 -22Q76 -4 56 -4Z"/>
        <path d="M6 -76Q14 -62 8 -50M30 -76Q38 -62 30 -48M54 -66Q58 -54 50 -44" fill="none" stroke="{ORANGE.dark}"
            stroke-width="6"/>
        <path d="M78 -30C94 4 30 -1 2 -3C-12 -6 -10 -22 4 -21C36 -18 66 -14 78 -30Z"/>
        <path d="M-80 -44L-80 -80L-56 -64Q-46 -67 -36 -64L-14 -80L-12 -44C-2 6 -90 6 -80 -44Z"/></g>
        <path d="M-75 -70L-74 -56L-64 -62ZM-19 -70L-19 -56L-29 -62Z" fill="#ffb9a0"/>
        <g fill="{CREAM}"><ellipse cx="-46" cy="-20" rx="16" ry="11"/>
        <g stroke="{ORANGE.deep}" stroke-width="1.4"><ellipse cx="-66" cy="-8" rx="13" ry="6"/><ellipse cx="-28"
            cy="-8" rx="13" ry="6"/></g></g>
        <path d="M-69 -36Q-62 -29 -55 -36M-37 -36Q-30 -29 -23 -36M-53 -19Q-48 -16 -46 -23Q-44 -16 -39 -19" fill="none"
              stroke="{INK}" stroke-width="2"/><path d="M-50 -28H-42L-46 -23Z" fill="{RED.base}"/>"""))


def bunting(width=520):
    flags = []
    for index, tone in enumerate((RED, GOLD, TEAL, IVORY, ORANGE, BLUE, GREEN, RED, GOLD)):
        along = (index - 4) / 5
        flags.append(f'<path transform="translate({along * width / 2} {-64 - 60 * along**2}) rotate({-25 * along})" '
                     f'd="M-22 0H22L0 56Z" fill="{tone.base}" stroke="{tone.dark}" stroke-width="1.5"/>')
    cord = (f'<path d="M{2 - width / 2} -124Q0 -4 {width / 2 - 2} -124" fill="none" '
            f'stroke="{IVORY.deep}" stroke-width="3"/>')
    return against_wall(draw((width, 128), "".join(flags) + cord))


def floor_shadow():
    return light.glow((256, 48), WALNUT.deep, 0.55)
