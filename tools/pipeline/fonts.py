"""Bitmap fonts: one page of glyphs and a text .fnt description."""

from PIL import Image, ImageDraw, ImageFont

from .images import encode
from .sheets import arrange

ASCII = "".join(map(chr, range(32, 127)))


def _plain(coverage, line):
    glyph = Image.new("RGBA", coverage.size, "white")
    glyph.putalpha(coverage)
    return glyph


def bake(typeface, size, characters, page_name, paint=None, margin=2, spacing=0):
    """The page and the description.

    `paint(coverage, line)` makes a glyph's RGBA image from its grey coverage, which has `margin` free pixels on each
    side for outlines and shadows; `line` is the rows (top, bottom) of a capital letter in it.
    """
    font = ImageFont.truetype(str(typeface), size)
    ascent, descent = font.getmetrics()
    capital_top = font.getbbox("H")[1]
    glyphs, offsets = {}, {}
    for character in dict.fromkeys(characters):
        left, _, right, _ = font.getbbox(character)
        coverage = Image.new("L", (right - left + 2 * margin, ascent + descent + 2 * margin))
        ImageDraw.Draw(coverage).text((margin - left, margin), character, 255, font)
        glyph = (paint or _plain)(coverage, (margin + capital_top, margin + ascent))
        box = glyph.getchannel("A").getbbox() or (0, 0, 1, 1)
        glyphs[character] = glyph.crop(box)
        offsets[character] = (box[0] + left - margin, box[1] - margin)

    corners, page_size = arrange({character: (g.width + 2, g.height + 2) for character, g in glyphs.items()})
    page = Image.new("RGBA", page_size)
    lines = [
        f'info face="{font.getname()[0]}" size={size}',
        f"common lineHeight={ascent + descent} base={ascent} scaleW={page.width} scaleH={page.height} pages=1",
        f'page id=0 file="{page_name}"',
        f"chars count={len(glyphs)}",
    ]
    for character, glyph in glyphs.items():
        x, y = (coordinate + 1 for coordinate in corners[character])
        page.paste(glyph, (x, y))
        lines.append(f"char id={ord(character)} x={x} y={y} width={glyph.width} height={glyph.height} "
                     f"xoffset={offsets[character][0]} yoffset={offsets[character][1]} "
                     f"xadvance={round(font.getlength(character) + spacing)} page=0")
    return encode(page, ".png"), "\n".join(lines + [""]).encode()
