"""The hostile replies: as large as they claim, new at every request, and packs damaged in one way each."""

import copy
import io
import json
import struct
import zipfile

import pytest

from gateway import codec
from gateway.client import Gateway
from test_refusals import GOOD, send

PACK = "owl_pieces48"
PACK_FILES = {
    f"{PACK}/": b"",
    f"{PACK}/{PACK}.json": b'{"animation": "alive"}',
    f"{PACK}/{PACK}_bk.webp": b"RIFF picture",
    f"{PACK}/owl_lock.webp": b"RIFF sketch",
    f"{PACK}/{PACK}.plist": b"<plist/>",
}


@pytest.fixture(scope="module")
def gateway(tmp_path_factory):
    served = tmp_path_factory.mktemp("served")
    (served / "packs").mkdir()
    with zipfile.ZipFile(served / "packs" / f"{PACK}.zip", "w", zipfile.ZIP_DEFLATED) as pack:
        for name, content in PACK_FILES.items():
            pack.writestr(name, content)
    with Gateway(served) as running:
        yield running


@pytest.fixture(autouse=True)
def fresh(request):
    if "gateway" in request.fixturenames:
        request.getfixturevalue("gateway").reset()


def test_each_huge_reply_is_as_large_as_it_claims_and_new_every_time(gateway):
    for endpoint in ("server_config", "ecpm", "house_ad_list"):
        gateway.override(endpoint, fault="huge")
    replies = {endpoint: [json.loads(send(gateway, GOOD[endpoint])[1]) for _ in range(2)]
               for endpoint in ("server_config", "ecpm", "house_ad_list")}

    first, second = (json.loads(codec.unscramble(reply["data"]["adJson"])) for reply in replies["server_config"])
    assert len(json.dumps(first)) > 15_000_000 and len(first["ad"]["interstitials"]["pages"]) == 10_000
    newer = copy.deepcopy(GOOD["server_config"])
    newer.data["adVersion"] = replies["server_config"][0]["data"]["adVersion"]
    assert json.loads(send(gateway, newer)[1]) == {"status": 1, "data": {}}, "a version once had is not sent again"

    tables = [reply["Adwords"] | reply["Facebook"] for reply in replies["ecpm"]]
    assert len(json.dumps(replies["ecpm"][0])) > 5_000_000 and not tables[0].keys() & tables[1].keys()

    products = [{ad["productId"] for ad in json.loads(codec.unscramble(reply["data"]))} for reply in replies["house_ad_list"]]
    assert len(products[0]) == len(products[1]) == 150_000 and not products[0] & products[1]


def test_each_reply_of_many_new_entries_is_of_a_size_that_a_client_may_take_and_new_every_time(gateway):
    for endpoint in ("ecpm", "house_ad_list"):
        gateway.override(endpoint, fault="many")
    ecpm = [send(gateway, GOOD["ecpm"])[1] for _ in range(2)]
    lists = [codec.unscramble(json.loads(send(gateway, GOOD["house_ad_list"])[1])["data"]) for _ in range(2)]
    for texts, keys in ((ecpm, lambda table: {*table["Adwords"], *table["Facebook"]}),
                        (lists, lambda ads: {ad["productId"] for ad in ads})):
        assert all(40_000 < len(text) < 120_000 for text in texts)
        first, second = (keys(json.loads(text)) for text in texts)
        assert first and not first & second


def test_a_refused_request_gets_its_refusal_and_no_huge_reply(gateway):
    gateway.override("ecpm", fault="huge")
    wrong = copy.deepcopy(GOOD["ecpm"])
    del wrong.fields["country"]
    assert send(gateway, wrong) == (400, b"bad request")


def png_size(content):
    assert content.startswith(b"\x89PNG")
    return struct.unpack(">II", content[16:24])


def damaged_pack(gateway, fault):
    gateway.override("files", fault=fault, times=1)
    status, body = send(gateway, GOOD_PACK)
    assert status == 200
    with zipfile.ZipFile(io.BytesIO(body)) as pack:
        assert pack.testzip() is None
        return {name: pack.read(name) for name in pack.namelist()}


GOOD_PACK = copy.deepcopy(GOOD["geolocation1"])
GOOD_PACK.path = f"/packs/{PACK}.zip"
IMAGES = (f"{PACK}/{PACK}_bk.webp", f"{PACK}/owl_lock.webp")


def test_each_damaged_pack_keeps_every_file_but_those_it_damages(gateway):
    huge = damaged_pack(gateway, "huge_images")
    assert [png_size(huge[name]) for name in IMAGES] == [(8192, 8192)] * 2
    assert all(len(huge[name]) < 20_000 for name in IMAGES), "a few kilobytes that decode to 256 MB"

    truncated = damaged_pack(gateway, "truncated_images")
    assert [png_size(truncated[name]) for name in IMAGES] == [(756, 1008)] * 2
    assert all(not truncated[name].endswith(b"IEND\xaeB`\x82") for name in IMAGES)

    assert damaged_pack(gateway, "no_record") == {
        name: content for name, content in PACK_FILES.items() if name != f"{PACK}/{PACK}.json"}
    assert damaged_pack(gateway, "empty_lock") == PACK_FILES | {f"{PACK}/owl_lock.webp": b""}
    for pack in (huge, truncated):
        assert {name: pack[name] for name in PACK_FILES if name not in IMAGES} == {
            name: content for name, content in PACK_FILES.items() if name not in IMAGES}


def test_a_damaged_pack_keeps_the_enciphered_entries_as_they_were_sent(tmp_path):
    # A traditionally enciphered entry: its flag bit 0 set and the bytes left as they came, which no check reads.
    served = tmp_path / "packs"
    served.mkdir()
    plain = io.BytesIO()
    with zipfile.ZipFile(plain, "w") as pack:
        pack.writestr(f"{PACK}/{PACK}.plist", b"x" * 12 + b"<plist/>")
        pack.writestr(f"{PACK}/owl_lock.webp", b"RIFF sketch")
    archive = bytearray(plain.getvalue())
    for signature, flag_at in ((b"PK\x03\x04", 6), (b"PK\x01\x02", 8)):
        at = archive.find(signature)
        archive[at + flag_at] |= 1
    (served / f"{PACK}.zip").write_bytes(archive)

    with Gateway(tmp_path) as gateway:
        gateway.override("files", fault="empty_lock")
        status, body = send(gateway, GOOD_PACK)
    with zipfile.ZipFile(io.BytesIO(body)) as pack:
        kept, lock = pack.infolist()
        assert (kept.flag_bits & 1, lock.flag_bits & 1, lock.file_size) == (1, 0, 0)
    assert bytes(archive[: archive.find(b"PK\x03\x04", 4)]) in body


def test_the_downloads_that_are_no_archives_pass_unchanged(gateway):
    gateway.override("files", fault="huge_images")
    missing = copy.deepcopy(GOOD_PACK)
    missing.path = "/packs/none.zip"
    assert send(gateway, missing)[0] == 404
