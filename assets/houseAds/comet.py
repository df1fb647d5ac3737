"""Comet Courier: a little rocket with a parcel in tow, among planets."""

import random


def _stars():
    chance = random.Random(7)
    dots = "".join(
        f'<circle cx="{chance.uniform(0, 640):.0f}" cy="{chance.uniform(0, 960):.0f}" r="{chance.uniform(0.8, 2.4):.1f}"'
        f' opacity="{chance.uniform(0.3, 1):.2f}"/>' for _ in range(150))
    sparkles = "".join(
        f'<path transform="translate({x} {y}) scale({size})" d="M0-14Q2-2 14 0Q2 2 0 14Q-2 2-14 0Q-2-2 0-14"/>'
        for x, y, size in ((60, 470, 1), (575, 560, 1.2), (290, 300, 0.8), (470, 720, 0.9), (370, 60, 0.7)))
    return f'<g fill="#fff6dc">{dots}{sparkles}</g>'


def scene():
    craters = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.3}"/>'
                      for x, y, r in ((90, 915, 46), (540, 905, 38), (300, 1110, 70), (610, 1020, 50), (20, 1060, 44)))
    return f"""
    <linearGradient id="space" x2="0" y2="1">
      <stop stop-color="#140f3c"/><stop offset=".5" stop-color="#3a2385"/><stop offset=".8" stop-color="#b4549c"/>
    </linearGradient>
    <radialGradient id="haze"><stop stop-color="#58c7ff" stop-opacity=".45"/><stop offset="1" stop-color="#58c7ff" stop-opacity="0"/></radialGradient>
    <linearGradient id="amber" x2="1" y2="1"><stop stop-color="#ffd98a"/><stop offset="1" stop-color="#e8683c"/></linearGradient>
    <linearGradient id="mint" x2="1" y2="1"><stop stop-color="#9ff5dc"/><stop offset="1" stop-color="#2388a8"/></linearGradient>
    <linearGradient id="moon" x2="0" y2="1"><stop stop-color="#8d74dc"/><stop offset=".3" stop-color="#3a2a86"/></linearGradient>
    <rect width="640" height="1136" fill="url(#space)"/>
    <circle cx="330" cy="490" r="330" fill="url(#haze)"/>
    {_stars()}
    <g transform="translate(112 358) rotate(-18)">
      <ellipse rx="92" ry="20" fill="none" stroke="#ffe9bd" stroke-width="9" opacity=".6"/>
      <circle r="54" fill="url(#amber)"/>
      <path d="M-92 0a92 20 0 0 0 184 0" fill="none" stroke="#ffe9bd" stroke-width="9"/>
    </g>
    <circle cx="556" cy="668" r="40" fill="url(#mint)"/>
    <circle cx="544" cy="656" r="9" fill="#2388a8" opacity=".4"/><circle cx="570" cy="678" r="6" fill="#2388a8" opacity=".5"/>
    <circle cx="320" cy="1640" r="820" fill="url(#moon)"/>
    <g fill="#2c1f6e" opacity=".45">{craters}</g>"""


def hero():
    return """
    <linearGradient id="hull"><stop stop-color="#fff"/><stop offset=".55" stop-color="#eef0ff"/><stop offset="1" stop-color="#aeb2e0"/></linearGradient>
    <linearGradient id="flame" x2="0" y2="1"><stop stop-color="#ffe27a"/><stop offset=".5" stop-color="#ff8a3c"/><stop offset="1" stop-color="#ff5a78" stop-opacity="0"/></linearGradient>
    <clipPath id="body"><path id="shape" d="M0-200C74-140 88-20 58 100H-58C-88-20-74-140 0-200z"/></clipPath>
    <path d="M290 320Q290 400 352 400" fill="none" stroke="#ffe9bd" stroke-width="5" stroke-dasharray="2 10" stroke-linecap="round"/>
    <g transform="translate(392 412) rotate(14)">
      <rect x="-46" y="-40" width="92" height="80" rx="9" fill="#e2a45e"/><rect x="-46" y="18" width="92" height="22" rx="9" fill="#c4833f"/>
      <path d="M0-40v80M-46-4h92" stroke="#ea5844" stroke-width="13"/>
      <path d="M0-42c-40-36-44 8 0 0c40-36 44 8 0 0" fill="none" stroke="#ea5844" stroke-width="8" stroke-linejoin="round"/>
    </g>
    <g transform="translate(280 220) rotate(38)">
      <path d="M-42 116Q-62 200 0 320Q62 200 42 116z" fill="url(#flame)"/><path d="M-20 116Q-28 165 0 220Q28 165 20 116z" fill="#fffbe0"/>
      <path d="M-62 0Q-132 50-118 148Q-92 104-50 96z" fill="#ea5844"/><path d="M62 0Q132 50 118 148Q92 104 50 96z" fill="#b93630"/>
      <rect x="-46" y="92" width="92" height="32" rx="10" fill="#4b4a86"/>
      <use href="#shape" fill="url(#hull)"/>
      <g clip-path="url(#body)"><ellipse cy="-190" rx="120" ry="74" fill="#ea5844"/><rect x="-90" y="56" width="180" height="18" fill="#ffcb35"/></g>
      <circle cy="-42" r="43" fill="#4b4a86"/><circle cy="-42" r="33" fill="#6fdcff"/>
      <path d="M-22-44a22 22 0 0 1 20-20" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>
      <rect x="-7" y="36" width="14" height="108" rx="7" fill="#ea5844"/>
    </g>"""
