"""Replies of a hostile or careless server, far past any real one or damaged, for the tests of the game's bounds.

Each is a fault of the endpoints named in `FAULTS`, set as the others are: `override(endpoint, fault=...)`. It answers
in the endpoint's place, after the request was checked as usual; a refused request gets its refusal.
"""

import functools
import io
import itertools
import json
import struct
import zipfile
import zlib

from .codec import scramble
from .messages import Reply

# The sizes of what careless servers have sent: an ad configuration of 15.8 MB unpacked, an eCPM table of 5.1 MB and
# a house-ad list of 150,000 products.
AD_PAGES = 10_000
SPARE_POOLS_PER_PAGE = 120
HUGE_ECPM_KEYS = 152_000
HUGE_HOUSE_AD_LIST = 150_000
# Replies of a size that a client may well take, some 50 to 100 kilobytes, but each with entries of its own: what
# grows a set that a client merges them into.
MANY_ECPM_KEYS = 1_500
MANY_HOUSE_ADS = 800
HUGE_SIDE = 8192  # A picture is 756 x 1008.
PICTURE_SIZE = (756, 1008)
HOSTILE_VERSION = "90001"

# Every reply is new, so that a client that merges what it gets grows with each one.
_replies = itertools.count(1)


def _many_ad_pages(request, state, reply):
    if request.data.get("adVersion") == HOSTILE_VERSION:
        return {"status": 1, "data": {}}
    spare = [f"spare_{number:03d}" for number in range(SPARE_POOLS_PER_PAGE)]
    page = {"ctrl": {"msg": 60}, "pools": ["networks", "house", "bidder", *spare]}
    interstitials = {
        "pools": {"networks": {"admob_interstitial_high": 40}, "house": {"torvane_interstitial": 1}},
        "pools_load_strategy": {
            "networks": {"root": "admob_interstitial_high",
                         "strategy": {"admob_interstitial_high": {"platform": "admob"}}},
            "house": {"root": "torvane_interstitial", "strategy": {"torvane_interstitial": {"platform": "torvane"}}},
        },
        "bidders": {"bidder": "bid_interstitial"},
        "pages": {f"Page{number:05d}": page for number in range(AD_PAGES)},
    }
    document = {"ad": {"global": {"showGap": 30}, "interstitials": interstitials}, "parameters": "{}"}
    return {"status": 1, "data": {"adJson": scramble(json.dumps(document)), "adVersion": HOSTILE_VERSION}}


def _ecpm_table(keys):
    def answer(request, state, reply):
        prefix = f"hostile{next(_replies):04d}"
        return {network: {f"{prefix}_{network}_{number:06d}": 1.5 for number in range(keys // 2)}
                for network in ("Adwords", "Facebook")}

    return answer


def _house_ad_list(products):
    """Ads of products never listed before, whose resources are one archive of the served folder."""

    def answer(request, state, reply):
        batch = next(_replies)
        archive = f"{state.base_url}/houseAds/cometCourier.zip"
        ads = [{"productId": f"com.hostile.b{batch:04d}.p{number:06d}", "adsId": str(number), "Path": archive}
               for number in range(products)]
        return {"status": 1, "data": scramble(json.dumps(ads))}

    return answer


@functools.cache
def _png(width, height, rows):
    """A one-bit grey PNG whose image data holds `rows` rows of zeros (all of them for a whole picture)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)
    pixels = zlib.compress(bytes(rows * (1 + (width + 7) // 8)), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


def _is_image(name):
    return name.endswith((".webp", ".png", ".jpg"))


def _images_too_large(name, content):
    """Each image, a whole one of 8192 x 8192: a few kilobytes that decode to 256 MB."""
    return _png(HUGE_SIDE, HUGE_SIDE, HUGE_SIDE) if _is_image(name) else content


def _images_truncated(name, content):
    """Each image a picture's size whose file breaks off before its pixels end, as a broken transfer leaves it."""
    if not _is_image(name):
        return content
    whole = _png(*PICTURE_SIZE, PICTURE_SIZE[1])
    return whole[: len(whole) // 2]


def _without_record(name, content):
    """No NAME.json, which gives the pack's animations."""
    folder, _, file = name.rpartition("/")
    return None if file == f"{folder.rpartition('/')[2]}.json" else content


def _empty_lock_image(name, content):
    return b"" if name.endswith("_lock.webp") else content


def _records(archive):
    """Each entry of a ZIP archive with its local record as it stands, enciphered or not."""
    with zipfile.ZipFile(io.BytesIO(archive)) as opened:
        entries = sorted(opened.infolist(), key=lambda entry: entry.header_offset)
        ends = [entry.header_offset for entry in entries[1:]] + [opened.start_dir]
    return [(entry, archive[entry.header_offset : end]) for entry, end in zip(entries, ends)]


def _central_record(entry, offset):
    name = entry.orig_filename.encode()
    year, month, day, hour, minute, second = entry.date_time
    fields = (
        b"PK\x01\x02", entry.create_version, entry.create_system, entry.extract_version, entry.reserved,
        entry.flag_bits, entry.compress_type, hour << 11 | minute << 5 | second // 2,
        (year - 1980) << 9 | month << 5 | day, entry.CRC, entry.compress_size, entry.file_size, len(name),
        len(entry.extra), len(entry.comment), 0, entry.internal_attr, entry.external_attr, offset,
    )
    return struct.pack("<4s4B4HL2L5H2L", *fields) + name + entry.extra + entry.comment


def _assembled(records):
    local, central = bytearray(), bytearray()
    for entry, record in records:
        central += _central_record(entry, len(local))
        local += record
    end = struct.pack("<4s4H2LH", b"PK\x05\x06", 0, 0, len(records), len(records), len(central), len(local), 0)
    return bytes(local + central + end)


def _plain_record(entry, content):
    """The local record of a new entry, stored as it is, under the name and the time of the entry it replaces."""
    replacement = zipfile.ZipInfo(entry.filename, entry.date_time)
    replacement.external_attr = entry.external_attr
    with io.BytesIO() as buffer:
        with zipfile.ZipFile(buffer, "w") as written:
            written.writestr(replacement, content)
        return _records(buffer.getvalue())[0]


def _changed_pack(change):
    """A fault that changes the files of a served archive and keeps every other entry as it was sent, password and
    all: the gateway never needs to know the password of the packs."""

    def answer(request, state, reply):
        if reply.status != 200 or not zipfile.is_zipfile(io.BytesIO(reply.body)):
            return reply
        records = []
        for entry, record in _records(reply.body):
            if entry.is_dir():
                records.append((entry, record))
                continue
            content = change(entry.filename, _UNREAD)
            if content is None:
                continue
            records.append((entry, record) if content is _UNREAD else _plain_record(entry, content))
        return Reply(_assembled(records))

    return answer


class _Unread:
    """Stands for the content of an entry that a change keeps as it was, which is never read."""


_UNREAD = _Unread()

FAULTS = {
    "huge": {
        "server_config": _many_ad_pages,
        "ecpm": _ecpm_table(HUGE_ECPM_KEYS),
        "house_ad_list": _house_ad_list(HUGE_HOUSE_AD_LIST),
    },
    "many": {"ecpm": _ecpm_table(MANY_ECPM_KEYS), "house_ad_list": _house_ad_list(MANY_HOUSE_ADS)},
    "huge_images": {"files": _changed_pack(_images_too_large)},
    "truncated_images": {"files": _changed_pack(_images_truncated)},
    "no_record": {"files": _changed_pack(_without_record)},
    "empty_lock": {"files": _changed_pack(_empty_lock_image)},
}


def answer(fault, endpoint, request, state, reply):
    """The hostile reply in place of `reply`, the endpoint's own."""
    return Reply.of(FAULTS[fault][endpoint](request, state, reply))
