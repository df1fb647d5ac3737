"""What the game's own tests do not already show of the gateway."""

import http.client
from urllib.parse import urlsplit

import pytest

from gateway import codec
from gateway.client import Gateway


def get(gateway, target):
    connection = http.client.HTTPConnection(urlsplit(gateway.url).netloc)
    connection.request("GET", target)
    with connection.getresponse() as response:
        return response.status, response.read()


def test_downloads_come_from_the_served_folder_only(tmp_path):
    (tmp_path / "served/packs").mkdir(parents=True)
    (tmp_path / "served/packs/a b.zip").write_bytes(b"pack")
    (tmp_path / "secret").write_bytes(b"secret")
    with Gateway(tmp_path / "served") as gateway:
        assert get(gateway, "/packs/a%20b.zip") == (200, b"pack")
        for target in ("/../secret", "/%2e%2e/secret", f"/{tmp_path}/secret", "/packs", "/%00"):
            assert get(gateway, target)[0] == 404, target


def test_a_mistyped_override_is_an_error_rather_than_a_test_that_passes(tmp_path):
    with Gateway(tmp_path) as gateway:
        mistakes = (("nowhere", {}), ("files", {"fault": "melt"}), ("files", {"staus": 500}), ("files", {"fault": "huge"}),
                    ("ecpm", {"fault": "no_record"}), ("*", {"fault": "huge"}))
        for endpoint, how in mistakes:
            with pytest.raises(ValueError):
                gateway.override(endpoint, **how)


@pytest.mark.parametrize(
    "text", ["plain text", "0" * 31, codec.scramble("cut short")[:-9]], ids=["plain", "zeros", "cut short"]
)
def test_the_codec_refuses_what_is_not_scrambled(text):
    with pytest.raises(ValueError):
        codec.unscramble(text)
