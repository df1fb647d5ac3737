"""Skies and what is seen in them."""

import math

from .color import fade, lighter, mix, radial, ramp, vertical
from .shapes import HEIGHT, WIDTH, box, limb, oval, polar, star


def sky(c, colors, horizon=HEIGHT):
    """A gradient worked over with long strokes of its own neighbouring colours."""
    area = box(-10, -10, WIDTH + 20, horizon + 10)
    c.fill(box(-10, 0, WIDTH + 20, HEIGHT), colors[-1])
    c.fill(area, vertical(*colors))
    palette = [lighter(ramp(colors, i / 15), 0.08) for i in range(16)]
    c.dabs([(x - 60, y, c.between(60, 190), c.between(4, 13), -7 + 7 * math.sin(x / 130 + y / 170),
             palette[min(15, max(0, round(15 * y / horizon + c.jitter(2.6))))]) for x, y in c.scatter(area, 520)], 0.3)


def cloud(c, x, y, width, light="#fffaf0", shade="#b9b4dc", height=0.34):
    """A heaped cloud whose base is centred on (x, y)."""
    with c.blur(1.3):
        for row, (span, rise) in enumerate(((0.5, 1), (0.8, 0.62), (1, 0.25))):
            top = mix(light, shade, row * 0.1)
            paint = radial(top, top, mix(top, shade, 0.45), shade, centre=(0.5 + 0.15 * c.light, 0.2), radius=0.85)
            places = [c.jitter(1) for _ in range(7 + 4 * row)]
            for place in sorted(places, key=abs, reverse=True):
                swell = 1 - 0.65 * place * place
                radius = width * c.between(0.07, 0.125) * swell
                c.fill(oval(x + place * width * span * 0.46, y - width * height * rise * swell * c.between(0.4, 0.8),
                            radius * (1.15 + 0.25 * row), radius * (1 - 0.12 * row)), paint)
        c.dabs([(x + width * c.between(-0.68, 0.1), y + width * c.between(-0.02, 0.05), width * 0.6, width * 0.035, 0,
                 mix(light, shade, c.between(0.2, 0.8))) for _ in range(9)], 0.75)


def wisps(c, x, y, width, color, opacity=0.5):
    c.dabs([(x + width * c.between(-0.6, 0.1), y + c.jitter(width * 0.07), width * c.between(0.3, 0.7),
             width * c.between(0.012, 0.035), -3, lighter(color, c.between(0, 0.3))) for _ in range(10)], opacity)


def sun(c, x, y, radius, halo="#ffd98a"):
    c.glow(x, y, radius * 7, halo, 0.7)
    c.glow(x, y, radius * 2.6, "#fff6d0", 0.95)
    c.dot(x, y, radius, radial("#fffef4", "#fffbe2", "#fff0b4"))


def moon(c, x, y, radius):
    c.glow(x, y, radius * 3.2, "#bcd4ff", 0.6)
    c.glow(x, y, radius * 1.7, "#fff6d0", 0.8)
    c.dot(x, y, radius, radial("#fffdea", "#fdf2c4", "#ead79c", centre=(0.4, 0.35), radius=0.7))
    c.speckle(oval(x, y, radius * 0.76), ["#d8c48e", "#e4d3a2"], 16, radius * 0.17, 0.45)


def sparkle(c, x, y, radius, color="#fff3c0"):
    c.glow(x, y, radius * 2.2, color, 0.5)
    c.fill(star(x, y, radius, 4, 0.22), lighter(color, 0.6))


def stars(c, area, count):
    c.speckle(area, ["#ffffff", "#ffe9b0", "#bcd8ff"], count, 1.4)
    for x, y in c.scatter(area, count // 14):
        sparkle(c, x, y, c.between(4, 10))


def rays(c, x, y, angles, length, color="#fff2bc", opacity=0.3):
    """Shafts of light from (x, y)."""
    paint = vertical(color, fade(color, 0.6), fade(color, 0))
    with c.blur(4):
        for angle in angles:
            half = c.between(1, 3.2)
            c.fill([(x, y), polar(x, y, length, angle - half), polar(x, y, length, angle + half)], paint, opacity)


def mist(c, y, height, color, opacity=0.7):
    c.fill(box(-10, y - height, WIDTH + 20, 2 * height), vertical(fade(color, 0), color, fade(color, 0)), opacity)


def steam(c, points, width, color="#ffffff", opacity=0.55):
    with c.blur(width / 5):
        c.fill(limb(points, width * 0.3, width, width * 0.8, 1), color, opacity)
