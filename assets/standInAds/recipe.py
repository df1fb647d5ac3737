"""The pictures of the stand-in ad network: flat and slate-coloured, unlike anything in the game."""

SLATE = "#1d2733"
STEEL = "#33455a"
BARS = ("#e8edf2", "#ffd76a", "#5fd0d6", "#74cf7c", "#d98be0", "#ef7a6d", "#5b8def")


def _svg(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def _test_card():
    bars = "".join(f'<rect x="{10 + 70 * n}" y="10" width="70" height="300" fill="{bar}"/>' for n, bar in enumerate(BARS))
    return _svg(510, 320, f"""
        <clipPath id="screen"><rect x="10" y="10" width="490" height="300" rx="20"/></clipPath>
        <rect width="510" height="320" rx="30" fill="{STEEL}"/>
        <g clip-path="url(#screen)">{bars}<rect y="250" width="510" height="70" fill="{SLATE}" opacity=".55"/></g>
        <circle cx="255" cy="140" r="66" fill="{SLATE}"/>
        <path d="M238 112v56l48-28z" fill="#fff" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>""")


def declare(a):
    a.image("standIn_screen.png", _test_card())
    a.image("standIn_button.png", _svg(320, 80, '<rect width="320" height="80" rx="40" fill="#3b78e0"/>'))
    a.image("standIn_banner.png", _svg(340, 26, f'<rect width="340" height="52" rx="12" fill="{SLATE}"/>'))
    a.image("standIn_close.png", _svg(80, 80, f"""
        <circle cx="40" cy="40" r="36" fill="{STEEL}"/>
        <path d="M27 27l26 26m0-26L27 53" stroke="#fff" stroke-width="7" stroke-linecap="round"/>"""))
