"""The saved progress and the online picture list, across real restarts."""

import json

RECORD = "block_gameCfg"


def test_pieces_spent_at_start_stay_spent_after_a_kill(launch):
    record = {"ver": "1.1", "_openedJigsawCnt": 1, "_jigsawPiecesLeft": 12, "_coins": 70}
    launch().start(group=7, **{RECORD: json.dumps(record)}).kill()

    saved = json.loads(launch().start().get(RECORD))
    assert (saved["_openedJigsawCnt"], saved["_jigsawPiecesLeft"], saved["_coins"]) == (3, 2, 70)


def test_the_online_pictures_can_be_opened_from_the_next_start_on(launch):
    record = {"ver": "1.1", "_openedJigsawCnt": 20, "_jigsawPiecesLeft": 15}
    with launch("--local-services").start(group=7, **{RECORD: json.dumps(record)}) as game:
        game.wait(0.1)
        assert json.loads(game.get(RECORD))["_openedJigsawCnt"] == 20
    stored_list = (game.files / "list-online.json").read_text()

    game = launch("--local-services").start()
    game.wait(0.1)
    assert json.loads(game.get(RECORD))["_openedJigsawCnt"] == 21
    # The gateway is back at the address that the list gives for its packs, or it would have sent a new list.
    assert (game.files / "list-online.json").read_text() == stored_list
