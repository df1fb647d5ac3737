"""The engine's store when its files were touched by hand, by another program or by a restore from a backup."""

import json
import os
import shutil
import sqlite3
import stat

RECORD = "block_gameCfg"
PROGRESS = {"ver": "1.1", "_openedJigsawCnt": 9, "_jigsawPiecesLeft": 4, "_coins": 70}


def record_in(main_file, folder):
    """The saved progress that a store's main file holds, read without its log."""
    alone = folder / "alone.db"
    shutil.copy(main_file, alone)
    with sqlite3.connect(alone) as database:
        row = database.execute("SELECT value FROM entries WHERE key = ?", (RECORD,)).fetchone()
    return json.loads(row[0]) if row else None


def test_a_log_of_another_database_beside_a_restored_store_costs_only_itself(launch, tmp_path):
    with launch().start(group=7, **{RECORD: json.dumps(PROGRESS)}) as game:
        game.wait(0.1)
    store = game.data / "engine.db"
    other = sqlite3.connect(tmp_path / "other.db")
    other.execute("PRAGMA journal_mode = WAL")
    other.execute("CREATE TABLE scores (name TEXT, score INTEGER)")
    other.execute("INSERT INTO scores VALUES ('a', 1)")
    other.commit()
    shutil.copy(tmp_path / "other.db-wal", store.with_name("engine.db-wal"))
    foreign = store.with_name("engine.db-wal").read_bytes()
    other.close()

    with launch().start() as game:
        assert game.get("user_group") == 7
        progress = json.loads(game.get(RECORD))
        assert (progress["_openedJigsawCnt"], progress["_coins"]) == (9, 70)
    assert game.stderr.count("does not fit its main file") == 1, game.stderr[-3000:]
    assert store.with_name("engine.db.damaged-wal").read_bytes() == foreign
    assert not store.with_name("engine.db.damaged").exists()
    assert record_in(store, tmp_path)["_coins"] == 70


def test_a_link_in_place_of_the_store_is_set_aside_and_never_written_through(launch, tmp_path):
    with launch().start(group=7, **{RECORD: json.dumps(PROGRESS)}) as game:
        game.wait(0.1)
    store = game.data / "engine.db"
    outside = tmp_path / "outside.db"
    shutil.move(store, outside)
    before = outside.read_bytes()
    store.symlink_to(outside)

    with launch().start(group=7) as game:
        game.wait(0.1)
    assert outside.read_bytes() == before
    assert store.with_name("engine.db.damaged").is_symlink()
    assert store.is_file() and not store.is_symlink()
    assert record_in(store, tmp_path) is not None


def test_a_pipe_in_place_of_the_stores_journal_neither_stops_the_game_nor_costs_a_value(launch, tmp_path):
    with launch().start(group=7, **{RECORD: json.dumps(PROGRESS)}) as game:
        game.wait(0.1)
    journal = game.data / "engine.db-journal"
    os.mkfifo(journal)

    with launch().start() as game:
        assert json.loads(game.get(RECORD))["_coins"] == 70
    assert game.stderr.count("is not a regular file") == 1, game.stderr[-3000:]
    assert stat.S_ISFIFO(os.lstat(journal.with_name("engine.db.damaged-journal")).st_mode)
    assert not journal.exists()
