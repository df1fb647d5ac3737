"""Potted plants."""

import math
import random

from .drawing import against_wall, draw, turned

_GREENS = (("#3f8f3c", "#2f7535"), ("#62b044", "#46953a"), ("#8ccb52", "#67b043"))


def _leaf(x, y, angle, length, plumpness, shade):
    lit, shaded = _GREENS[shade]
    half = length * plumpness
    side = f"C{half} {-length * 0.05} {half * 0.9} {-length * 0.65} 0 {-length}"
    veins = "".join(f"M{-half * 0.42} {-length * (at + 0.13)}L0 {-length * at}L{half * 0.42} {-length * (at + 0.13)}"
                    for at in (0.14, 0.32, 0.5) if length > 50)
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})" stroke="#24582a" stroke-width="1.2">'
            f'<path d="M0 0{side}" fill="{shaded}"/><path d="M0 0{side}" fill="{lit}" transform="scale(-1 1)"/>'
            f'<path d="M0 0V{-length * 0.85}{veins}" fill="none" stroke="#d3efa0" opacity=".6"/></g>')


def _stem(root_y, x, y, width=3.5):
    return (f'<path d="M{x * 0.08} {root_y}Q{x * 0.2} {y * 0.85} {x} {y}" fill="none" '
            f'stroke="#3d7a30" stroke-width="{width}"/>')


def _pot(width, height, tone):
    half, rim = width / 2, height * 0.22
    return (f'<path d="M{-half * 0.92} {-height + rim}H{half * 0.92}L{half * 0.7} -8Q{half * 0.68} -2 {half * 0.55} -2'
            f'H{-half * 0.55}Q{-half * 0.68} -2 {-half * 0.7} -8Z" {turned(tone)}/>'
            f'<path d="M{-half * 0.88} {-height + rim + 3}H{half * 0.88}" stroke="#000" stroke-width="6" '
            'opacity=".16"/>'
            f'<path d="M{-half * 0.74} {-height * 0.42}H{half * 0.74}" stroke="#fff6e0" stroke-width="{height / 16}" '
            f'stroke-dasharray="0 {height / 7}" opacity=".85"/>'
            f'<rect x="{-half}" y="{-height}" width="{width}" height="{rim}" rx="5" {turned(tone)}/>')


def rubber_plant():
    tips = ((-44, -270, -28), (40, -285, 24), (0, -315, -4), (-70, -205, -62), (72, -215, 58), (-22, -235, -20),
            (30, -215, 30), (-52, -150, -88), (54, -150, 92), (-4, -165, -8))
    stems = "".join(_stem(-100, x, y, 4.5) for x, y, _ in tips)
    leaves = "".join(_leaf(x, y, angle, 104 - 2 * index, 0.46, index * 3 // len(tips))
                     for index, (x, y, angle) in enumerate(tips))
    return against_wall(draw((340, 426), stems + leaves + _pot(130, 116, "cherry")))


def palm():
    fronds = []
    for index, (reach, height) in enumerate(((-50, 380), (62, 360), (-128, 290), (130, 270), (4, 300), (-112, 180),
                                             (108, 170))):
        fronds.append(_stem(-90, reach, -height, 3))
        for step in range(4, 15):
            t = step / 14
            x = (1 - t) ** 2 * reach * 0.08 + 2 * t * (1 - t) * reach * 0.2 + t * t * reach
            y = -((1 - t) ** 2 * 90 + 2 * t * (1 - t) * height * 0.85 + t * t * height)
            heading = math.degrees(math.atan2((0.12 + 0.68 * t) * reach,
                                              (1 - t) * (0.85 * height - 90) + 0.15 * t * height))
            fronds += [_leaf(x, y, heading + side * (62 - 44 * t), 48 - 30 * abs(t - 0.6), 0.17, index * 3 // 7)
                       for side in (-1, 1)]
    return against_wall(draw((350, 424), "".join(fronds) + _pot(112, 104, "teal")))


def succulent():
    leaves = "".join(_leaf(angle / 6, -46, angle, 78 - abs(angle) / 2.6, 0.2, shade)
                     for shade, angles in enumerate(((-58, 58, -20, 20), (-40, 40, 0), (-12, 14))) for angle in angles)
    return against_wall(draw((130, 130), leaves + _pot(66, 54, "ivory")))


def bouquet():
    blooms = ((-48, -138, "#f97f6c"), (46, -146, "#fff6e0"), (-14, -178, "#ffcb35"), (24, -186, "#f97f6c"),
              (-24, -126, "#fff6e0"), (14, -138, "#f9952a"))
    parts = [_stem(-70, x, y, 2.5) for x, y, _ in blooms]
    parts += [_leaf(angle / 6, -86, angle, 58, 0.26, abs(angle) // 40) for angle in (-72, 70, -36, 34, 0)]
    for x, y, colour in blooms:
        petals = "".join(f'<ellipse cy="-12" rx="6.5" ry="10" transform="rotate({45 * i})"/>' for i in range(8))
        parts.append(f'<g transform="translate({x} {y})" fill="{colour}" stroke="#a8552a" stroke-width=".8">{petals}'
                     '<circle r="7" fill="#b9691f"/></g>')
    vase = (f'<path d="M-20 -92H20Q10 -76 28 -56C44 -34 30 -8 18 -2H-18C-30 -8 -44 -34 -28 -56Q-10 -76 -20 -92Z" '
            f'{turned("blue")}/>'
            '<path d="M-32 -42Q0 -32 32 -42M-31 -31Q0 -21 31 -31" fill="none" stroke="#fff6e0" stroke-width="3"/>')
    return against_wall(draw((150, 214), "".join(parts) + vase))


def hanging_ivy():
    chance = random.Random(3)
    parts = ['<path d="M0 -470V-350M-50 -226L0 -350L50 -226M0 -350V-226" fill="none" stroke="#b9834a" '
             'stroke-width="3"/>',
             f'<path d="M-56 -228H56C56 -152 -56 -152 -56 -228Z" {turned("ivory")}/>']
    parts += [_leaf(angle / 2, -224, angle, 42, 0.5, chance.randrange(2)) for angle in range(-80, 81, 20)]
    for start, count in ((-56, 11), (54, 8), (-30, 5), (30, 12)):
        points = [(start + 7 * math.sin(step * 0.8 + start), -228 + 16 * step) for step in range(count)]
        parts.append(f'<polyline points="{" ".join(f"{x},{y}" for x, y in points)}" fill="none" stroke="#3d7a30" '
                     'stroke-width="2"/>')
        parts += [_leaf(x, y, 180 + (-1) ** step * chance.uniform(35, 70), 31 - step, 0.55, chance.randrange(3))
                  for step, (x, y) in enumerate(points)]
    return against_wall(draw((190, 470), "".join(parts)))
