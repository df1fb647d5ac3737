"""The SDK's core in the real program: through the virtual machine, across restarts and against the gateway."""

import json
import re

import pytest

from sliding_bot import SlidingBot
from wall_steps import Wall

PLATFORM = "a/a/a/platform"
AD_CALLBACKS = "com/facebook/appevents/a/AdJniHelper"
WALL_GROUP = 7
PROMPT = "TorvanePrivacyPromptLayer"


def test_a_fetched_configuration_is_resent_stored_and_used_at_the_next_launch(launch, gateway):
    newer = {"ad": {}, "parameters": json.dumps({"IFU": "1", "FUTPN": "com.example.next"})}
    gateway.set(server_config=newer, server_config_version=8)
    gateway.override("server_config", fault="rubbish", times=1)

    first = launch("--services", gateway.url).start(WALL_GROUP)
    first.wait(4.5)
    assert len(gateway.requests("server_config")) == 1
    assert first.java_calls("forceUpdateGame") == []
    first.wait(1)
    assert first.java_calls("forceUpdateGame") == [["com.example.next"]]
    first.kill()

    gateway.override("server_config", status=500)
    second = launch("--services", gateway.url).start()
    second.wait(1)
    assert second.java_calls("forceUpdateGame") == [["com.example.next"]]
    assert second.get("TorvaneLoginGameNum", "java") == 2
    requests = [request["data"] for request in gateway.requests("server_config")]
    assert [data["adVersion"] for data in requests] == ["0", "0", "8"]
    assert {data["uid"] for data in requests} == {second.get("RandomUUID", "java")}


def test_installs_started_in_the_same_second_get_different_ids(launch, tmp_path):
    ids = {launch(data=tmp_path / name, seed=None).start(WALL_GROUP).get("RandomUUID", "java") for name in "ab"}
    assert len(ids) == 2
    assert all(re.fullmatch("[a-z0-9]{50}", install) for install in ids)


@pytest.mark.parametrize("country, asked", [("DE", True), ("US", False)])
def test_only_the_european_union_is_asked_for_consent(launch, country, asked):
    game = launch("--country", country, "--language", "de").start(WALL_GROUP)
    game.wait(3)
    assert bool(game.find(cls=PROMPT)) == asked
    if asked:
        assert game.find("btnPrivacyConfirm").text == "Akzeptieren"
        game("key", "back")
        assert game.find(cls=PROMPT), "the back key does not close the prompt"
        accept(game)


def accept(game):
    game.tap("btnPrivacyConfirm")
    game.wait_until(lambda: not game.find(cls=PROMPT), seconds=2)
    assert game.get("PrivacyPromptState", "java") == 2


def asks_when_the_wall_has_loaded(game):
    """Whether the prompt comes up two seconds after the wall has loaded, and not before."""
    game.wait_for(cls="CJigsawMapLayer")
    game.wait(1.5)
    if game.find(cls=PROMPT):
        return False
    game.wait(1)
    return game.find(cls=PROMPT) is not None


def test_the_first_run_asks_at_every_load_of_the_wall_even_after_accepting(launch):
    game = launch("--country", "DE").start(WALL_GROUP, g_guideOver=True)
    assert asks_when_the_wall_has_loaded(game)
    accept(game)

    Wall(game).arrive().play(1)
    SlidingBot(game).arrive().back()
    assert asks_when_the_wall_has_loaded(game), "back from a picture"
    assert game.get("PrivacyPromptState", "java") == 1
    accept(game)

    game("scene", "jigsawMapLayer.ccbi", None)
    assert asks_when_the_wall_has_loaded(game), "by a scene command"
    accept(game)
    assert game.close() == 0

    later = launch("--country", "DE").start()
    later.wait(3)
    assert not later.find(cls=PROMPT)
    assert later.get("PrivacyPromptState", "java") == 0


def test_java_reaches_the_five_natives(launch):
    game = launch().start(WALL_GROUP)
    assert game.java_calls("requestDeviceId") == [[]]
    game("native", PLATFORM, "nativeTorvaneRequesInterstitialAdMapCallback", "")
    assert game("native", PLATFORM, "nativeIsTorvaneHasDeviceId") is False
    game("native", PLATFORM, "nativeTorvaneRequesInterstitialAdMapCallback", "device-1")
    assert game("native", PLATFORM, "nativeIsTorvaneHasDeviceId") is True
    assert game("native", PLATFORM, "nativeIsHasTorvaneInterstitialAd", "0") is False
    game("native", PLATFORM, "nativeTorvaneInterstitialAdCallback", "text")
    # The wall's listener expects JSON under this name.
    game("native", PLATFORM, "nativeSendMessage2Cpp", "JigsawDownloading", "not JSON")
    assert game.close() == 0

    again = launch().start()
    assert again.get("UserDeviceId", "java") == "device-1"
    assert again.java_calls("requestDeviceId") == []


def test_the_value_of_each_shown_ad_is_booked_per_key_across_a_restart(launch):
    high, low = "admob_interstitial_high", "facebook_interstitial"
    first = launch().start(WALL_GROUP, awu_2oi2_ci1="US", awu_2oi2_sc2=json.dumps({high: 8, low: 2.5}))
    for key in (high, low, high):
        first("native", AD_CALLBACKS, "nativeOnAdShow", key)
    assert first.close() == 0

    second = launch().start()
    second("native", AD_CALLBACKS, "nativeOnAdShow", low)
    # The statistics enter every configured key, with 0 when it has not been shown.
    worth, shows = (json.loads(second.get(key)) for key in ("adwdu_213_adType", "adwdu_213_adType_adShow"))
    assert {key: value for key, value in worth.items() if value} == {high: 16, low: 5}
    assert {key: value for key, value in shows.items() if value} == {high: 2, low: 2}
    assert second.get("adwdu_213_total") == 21
    assert second.get("adwdu_213_total_adShow") == 4


def test_a_known_country_asks_for_its_table_twice_at_start_and_no_service(launch, gateway):
    game = launch("--services", gateway.url).start(WALL_GROUP, awu_2oi2_ci2="JP")
    game.wait(1)
    assert [request["fields"]["country"] for request in gateway.requests("ecpm")] == ["JP", "JP"]
    assert not any(gateway.requests(service) for service in ("geolocation1", "geolocation2", "geolocation3"))


def test_a_referrer_from_java_becomes_the_source_and_reaches_the_report(launch, gateway):
    game = launch("--services", gateway.url)
    game.set("ReturnServerLoginDate2", 1_773_100_000, "java")
    game.start(WALL_GROUP, adsource_idfa_real="advertising-id")
    referrer = "moskgame://referrer.example?pid=spring&video=v7&country=DE&price=0.25"
    asked_before = len(gateway.requests("ecpm"))
    game("native", "com/facebook/appevents/b/AdSourceUtils", "receiveFacebookApi", referrer)
    game.wait(1)

    items = gateway.requests("attribution_report")[-1]["data"][0]["i"]
    assert len(items) == 30
    assert items[:8] == [1_773_100_000, game.get("RandomUUID", "java"), "advertising-id",
                         "facebook", "spring", "v7", "DE", 0.25]
    # Requests of one frame travel side by side, so the new country's table need not be the last to arrive.
    assert "DE" in [request["fields"]["country"] for request in gateway.requests("ecpm")[asked_before:]]


def test_a_long_attribution_answer_is_logged_cut_between_characters(launch, gateway):
    tag = "callS2SApi_finish@_@"
    # One byte of padding where needed, so that a two-byte character lies across the cut after byte 499.
    head = '{"status":1,"data":[],"note":"' + "x" * ((len(tag) + 30) % 2)
    answer = head + "\u00e9" * 300 + '"}'
    gateway.override("attribution_lookup", body=answer)
    game = launch("--services", gateway.url).start(WALL_GROUP, adsource_idfa_real="advertising-id")
    game("native", "com/facebook/appevents/b/AdSourceUtils", "nativeCallS2S")
    game.wait(1)

    assert len(gateway.requests("attribution_lookup")) == 1
    kept = (tag + answer).encode()[:498].decode()
    assert game.get("adsource_logs2") == "@@_@@callS2SApi_start@@_@@" + kept + "_cutted"
