"""Pebble Pond: a frog on a tower of stones, in still water at dawn."""

# Centre, half axes, tilt and colours, from the bottom up.
STONES = (
    (260, 420, 160, 54, 0, "#8fa3ad", "#4d626f"),
    (252, 342, 122, 43, -4, "#e6c9a2", "#a8825a"),
    (270, 278, 94, 35, 5, "#b7c4c9", "#6e838d"),
    (258, 226, 72, 27, -3, "#f0b39a", "#b96f58"),
)


def _lily_pad(x, y, size):
    return (f'<g transform="translate({x} {y}) scale({size} {size * 0.36})">'
            '<path d="M0 0L58 22A62 62 0 1 1 61-8z" transform="translate(0 12)" fill="#1d6f62" opacity=".5"/>'
            '<path d="M0 0L58 22A62 62 0 1 1 61-8z" fill="#7fcb63"/></g>')


def _lotus(x, y):
    petals = "".join(f'<path transform="rotate({turn})" d="M0 0Q-19-24 0-50Q19-24 0 0" fill="{colour}"/>'
                     for turn, colour in ((-68, "#f08bb0"), (68, "#f08bb0"), (-34, "#f9b0ca"), (34, "#f9b0ca"), (0, "#ffdbe8")))
    return f'<g transform="translate({x} {y})">{petals}</g>'


def _reed(x, top, lean):
    return (f'<path d="M{x} 720Q{x} {top + 90} {x + lean} {top}" fill="none" stroke="#2f7d58" stroke-width="5"/>'
            f'<path d="M{x + lean} {top}l{-lean / 5} 44" stroke="#7a4a2a" stroke-width="15" stroke-linecap="round"/>')


def scene():
    ripples = "".join(f'<ellipse cx="320" cy="688" rx="{r}" ry="{r * 0.2}" opacity="{110 / r - 0.2:.2f}"/>' for r in (190, 240, 300))
    pads = "".join(_lily_pad(*pad) for pad in ((560, 770, 1.1), (66, 800, 0.9), (590, 900, 0.7), (30, 905, 0.8)))
    reeds = "".join(_reed(*reed) for reed in ((24, 470, 16), (50, 520, 26), (6, 540, -4), (616, 490, -20), (634, 540, -6)))
    return f"""
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3f9fc0"/><stop offset=".55" stop-color="#9edcd8"/><stop offset="1" stop-color="#ffe6b8"/></linearGradient>
    <linearGradient id="water" x2="0" y2="1"><stop stop-color="#a5e3d6"/><stop offset=".35" stop-color="#3aa6a6"/><stop offset="1" stop-color="#165e70"/></linearGradient>
    <rect width="640" height="600" fill="url(#sky)"/>
    <g fill="#fff6d6"><circle cx="320" cy="470" r="200" opacity=".25"/><circle cx="320" cy="470" r="150" opacity=".7"/></g>
    <path d="M40 340h130M80 316h60M480 380h120M510 356h56" stroke="#fff" stroke-width="28" stroke-linecap="round" opacity=".6"/>
    <path d="M0 500Q70 420 160 500T340 540Q470 430 560 490T640 480V600H0z" fill="#86c5b8"/>
    <path d="M0 550Q110 500 240 570T470 560Q570 520 640 545V600H0z" fill="#5aa896"/>
    <rect y="596" width="640" height="540" fill="url(#water)"/>
    <g fill="none" stroke="#fff" stroke-width="3">{ripples}</g>
    {reeds}{pads}{_lotus(556, 770)}"""


def _stone(number, x, y, rx, ry, tilt, light, dark):
    return f"""
    <linearGradient id="stone{number}" x2=".25" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
    <g transform="translate({x} {y}) rotate({tilt})">
      <ellipse cy="{ry * 0.5}" rx="{rx * 0.85}" ry="{ry * 0.7}" fill="#12343c" opacity=".25"/>
      <ellipse rx="{rx}" ry="{ry}" fill="url(#stone{number})"/>
      <path d="M{-rx * 0.8} {-ry * 0.15}q{rx * 0.08} {-ry * 0.35} {rx * 0.3} {-ry * 0.45}" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>
    </g>"""


def hero():
    half_frog = """
      <ellipse cx="50" cy="-22" rx="22" ry="27" fill="#4fa83c"/><ellipse cx="56" cy="0" rx="22" ry="8" fill="#4fa83c"/>"""
    half_face = """
      <circle cx="29" cy="-104" r="21" fill="#74c94c"/><circle cx="29" cy="-105" r="14" fill="#fff"/>
      <circle cx="27" cy="-104" r="8" fill="#23342a"/><circle cx="40" cy="-70" r="8" fill="#f7a0a0"/>
      <path d="M26-36v36" stroke="#5fb843" stroke-width="14" stroke-linecap="round"/>"""
    return "".join(_stone(number, *stone) for number, stone in enumerate(STONES)) + f"""
    <g transform="translate(258 204)">
      {half_frog}<g transform="scale(-1 1)">{half_frog}</g>
      <ellipse cy="-36" rx="47" ry="40" fill="#74c94c"/><ellipse cy="-24" rx="27" ry="26" fill="#e9f7c0"/>
      <ellipse cy="-78" rx="56" ry="34" fill="#74c94c"/>
      {half_face}<g transform="scale(-1 1)">{half_face}</g>
      <path d="M-22-74q22 20 44 0" fill="none" stroke="#23542a" stroke-width="5" stroke-linecap="round"/>
    </g>"""
