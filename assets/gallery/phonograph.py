"""The record player and its records."""

import numpy as np

from artkit import icons, masks, paint, wood
from artkit.palette import CHERRY, CREAM, GOLD, RED, WALNUT

from .drawing import against_wall, draw, padded, turned


def record(side=160, label=RED):
    size = (side, side)
    x, y = masks.grid(size)
    depth = masks.box_depth(size, side, 1)
    sheen = np.cos(np.arctan2(y - side / 2, x - side / 2) - 1) ** 12
    vinyl = paint.mix("#2b211f", "#8d7f78", sheen * 0.6 + 0.07 * np.sin(depth * 1.6) + 0.07)
    return paint.stack(paint.fill(masks.inside(depth), vinyl), paint.fill(masks.inside(depth - side * 0.3), label.base),
                       icons.flat("music", side // 5, CREAM))


def player():
    image = draw((220, 250), f"""<path d="M56 -70C92 -96 70 -140 22 -158" fill="none" stroke="{GOLD.deep}"
            stroke-width="15"/>
        <path d="M56 -70C92 -96 70 -140 22 -158" fill="none" stroke="{GOLD.base}" stroke-width="12"/>
        <path d="M44 -140Q-8 -148 -54 -118L-18 -244Q0 -180 50 -152Z" {padded("gold")}/>
        <g transform="translate(-42 -182) rotate(17)"><ellipse rx="38" ry="66" {padded("gold")}/>
        <ellipse cx="3" rx="27" ry="53" fill="{GOLD.dark}"/><ellipse cx="12" rx="12" ry="22" fill="{GOLD.deep}"/></g>
        <rect x="-66" y="-80" width="108" height="9" rx="4" fill="#2b211f"/>
        <path d="M80 -40H98V-22H106" fill="none" stroke="{GOLD.dark}" stroke-width="5"/>
        <rect x="46" y="-84" width="22" height="14" rx="3" {turned("gold")}/>""")
    paint.place(image, wood.block((152, 60), CHERRY, 5, 5, 2, scale=0.6), (112, 212))
    paint.place(image, wood.engraving(icons.mask("music", 30, 4), CHERRY), (112, 212))
    for y in (184, 242):
        paint.place(image, wood.block((170, 13), WALNUT, 5, 4, y), (112, y))
    return against_wall(image)
