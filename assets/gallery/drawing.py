"""SVG helpers for the room's furnishings."""

from artkit import masks, paint, palette

_TONES = {name.lower(): tone for name, tone in vars(palette).items() if isinstance(tone, palette.Tone)}


def _gradients(name, tone):
    stops = (f'<stop stop-color="{tone.base}"/><stop offset=".25" stop-color="{tone.light}"/>'
             f'<stop offset=".6" stop-color="{tone.base}"/><stop offset="1" stop-color="{tone.dark}"/>')
    return (f'<linearGradient id="{name}">{stops}</linearGradient>'
            f'<linearGradient id="{name}-soft" x2=".35" y2="1"><stop stop-color="{tone.light}"/>'
            f'<stop offset=".45" stop-color="{tone.base}"/><stop offset="1" stop-color="{tone.dark}"/>'
            '</linearGradient>')


def turned(tone_name):
    """The attributes of something round and upright, such as a pot."""
    return f'fill="url(#{tone_name})" stroke="{_TONES[tone_name].deep}" stroke-width="1.6"'


def padded(tone_name):
    """The attributes of something soft, lit from above."""
    return f'fill="url(#{tone_name}-soft)" stroke="{_TONES[tone_name].deep}" stroke-width="1.6"'


def draw(size, body):
    """SVG elements in pixels, with the origin at the middle of the bottom edge."""
    gradients = "".join(_gradients(name, tone) for name, tone in _TONES.items())
    return masks.svg(gradients + body, size, (-size[0] / 2, -size[1], *size))


def against_wall(image):
    """Adds the shadow, and with it 18 pixels on each side."""
    return paint.with_shadow(image, 5, (6, 5), 0.3)
