"""Where the data folder is and by what name both sides of the program reach it: in every locale, and for a user
whom the passwd entries do not know, on the real program."""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
from pathlib import Path

import pytest

from driver import ENVIRONMENT, ROOT, Game
from jigsaw_bot import open_jigsaw
from wall_steps import stored_progress

#: The same name in the two encodings that a German desktop may have used for it.
UTF8_NAME = os.fsdecode("Spielstände".encode())
LATIN1_NAME = os.fsdecode("Spielstände".encode("latin-1"))
UTF8_LOCALE = {"LC_ALL": "C.UTF-8"}
#: Values of both stores that a run leaves, and the next one must find.
WRITE = [["set", "engine", "won", 3], ["set", "java", "logins", 2], ["start"], ["wait", 0.1]]
READ = [["get", "engine", "won"], ["get", "java", "logins"]]
KEPT = [3, 2]
STILL_PICTURE = 12


def play(commands, *options, environment=None, user=None, cwd=None):
    """One run of script mode: its exit status, the value of each reply (or its error) and its error output."""
    account = {"user": user, "group": user, "extra_groups": []} if user is not None else {}
    script = "".join(json.dumps(command) + "\n" for command in commands)
    result = subprocess.run([ROOT / "run", "--script", "--seed", "1", *options], input=script, capture_output=True,
                            env={**ENVIRONMENT, **(environment or {})}, text=True, errors="replace", timeout=120,
                            cwd=cwd, **account)
    replies = [json.loads(line) for line in result.stdout.splitlines()]
    return result.returncode, [reply.get("value", reply.get("error")) for reply in replies], result.stderr


def errors(stderr):
    return [line for line in stderr.splitlines() if line.startswith("error:")]


@pytest.fixture(scope="session")
def latin1_locale(tmp_path_factory):
    """A German Latin-1 locale, made for the tests where the machine has none."""
    if not shutil.which("localedef") or not shutil.which("locale"):
        pytest.skip("needs localedef and locale (Debian's locales and libc-bin)")
    folder = tmp_path_factory.mktemp("locales")
    name = "de_DE.ISO-8859-1"
    subprocess.run(["localedef", "-i", "de_DE", "-f", "ISO-8859-1", folder / name], capture_output=True)
    environment = {"LOCPATH": str(folder), "LC_ALL": name}
    charmap = subprocess.run(["locale", "charmap"], env={**os.environ, **environment}, capture_output=True, text=True)
    if charmap.stdout.strip() != "ISO-8859-1":
        pytest.skip(f"localedef could not make {name}")
    return environment


@pytest.fixture
def stranger():
    """A user id that no passwd entry names, as in many containers, and a folder of its own to start the game in."""
    if os.geteuid() != 0:
        pytest.skip("needs root, to run the game as another user")
    uid = next(uid for uid in range(54321, 64000) if not _known(uid))
    # Outside pytest's temporary folders, which only their owner may enter.
    folder = Path(tempfile.mkdtemp(prefix="picture-wall-stranger-"))
    folder.chmod(0o755)
    for name in ("cwd", "home"):
        (folder / name).mkdir()
        os.chown(folder / name, uid, uid)
    yield uid, folder
    shutil.rmtree(folder)


def _known(uid):
    try:
        pwd.getpwuid(uid)
        return True
    except KeyError:
        return False


def entries(folder):
    return sorted(os.listdir(folder))


@pytest.mark.parametrize("name", [UTF8_NAME, LATIN1_NAME], ids=["utf-8 name", "latin-1 name"])
def test_a_latin1_locale_keeps_everything_in_one_folder(tmp_path, latin1_locale, name):
    data = tmp_path / name
    game = Game(data, environment=latin1_locale)
    game.set("won", 3)
    game.set("logins", 2, "java")
    game.start(7, **stored_progress(opened=STILL_PICTURE, finished=[STILL_PICTURE]))
    # The game names the picture that it drew, and the Java side copies it into the gallery.
    open_jigsaw(game, STILL_PICTURE)
    game.wait(1)
    game.tap("btnShareOver")
    game.wait(0.5)
    game.tap("btnSavePic")
    game.wait(1)
    assert game.close() == 0
    assert errors(game.stderr) == []
    assert entries(tmp_path) == [name]
    assert {"engine.db", "java.store", "lock", "files", "gallery"} <= set(entries(data))
    assert (data / "files" / "pic.png").is_file() and entries(data / "gallery") == ["picture-1.png"]

    # The folder made under Latin-1 is the one that a UTF-8 locale finds by the same bytes.
    environment = UTF8_LOCALE if name == UTF8_NAME else latin1_locale
    assert play(READ, "--data", data, environment=environment)[:2] == (0, KEPT)
    assert entries(tmp_path) == [name]


@pytest.mark.parametrize("locale", [{"LC_ALL": "C"}, {"LC_ALL": "POSIX"}, {"LC_ALL": "", "LC_CTYPE": "", "LANG": "C"},
                                    {"LC_ALL": "", "LANG": "de_DE.UTF-8", "LC_CTYPE": "xx_XX"}],
                         ids=["C", "POSIX", "LANG=C", "a locale that is not there"])
def test_an_ascii_locale_starts_with_a_folder_named_beyond_ascii(tmp_path, locale):
    data = tmp_path / UTF8_NAME / "picture-wall"
    status, values, stderr = play(WRITE, "--data", data, environment=locale)
    assert (status, errors(stderr)) == (0, [])
    assert entries(tmp_path) == [UTF8_NAME] and {"engine.db", "java.store", "files"} <= set(entries(data))
    assert play(READ, "--data", data, environment=UTF8_LOCALE)[:2] == (0, KEPT)


@pytest.mark.parametrize("variable", ["XDG_DATA_HOME", "HOME"])
def test_an_ascii_locale_starts_with_a_default_folder_named_beyond_ascii(stranger, variable):
    uid, folder = stranger
    named = folder / "home" / UTF8_NAME
    named.mkdir()
    os.chown(named, uid, uid)
    environment = {"LC_ALL": "C", "HOME": str(folder / "home"), "XDG_DATA_HOME": "", variable: str(named)}
    status, _, stderr = play(WRITE, environment=environment, user=uid, cwd=folder / "cwd")
    assert (status, errors(stderr)) == (0, [])
    data = named / "picture-wall" if variable == "XDG_DATA_HOME" else named / ".local/share/picture-wall"
    assert {"engine.db", "java.store", "files"} <= set(entries(data))
    assert entries(folder / "cwd") == []


@pytest.mark.parametrize("shared, home, place", [
    ("/", "/", "XDG_DATA_HOME"),
    ("", "/", "HOME"),
    ("relative/share", "/", "HOME"),
    ("relative/share", "relative/home", None),
    ("", "", None),
], ids=["XDG_DATA_HOME", "HOME", "XDG_DATA_HOME relative", "both relative", "neither"])
def test_the_default_folder_follows_the_desktop_rules_without_a_passwd_entry(stranger, shared, home, place):
    uid, folder = stranger
    paths = {"XDG_DATA_HOME": folder / "home" / "share", "HOME": folder / "home"}
    environment = {"XDG_DATA_HOME": str(paths["XDG_DATA_HOME"]) if shared == "/" else shared,
                   "HOME": str(paths["HOME"]) if home == "/" else home}
    status, values, stderr = play(WRITE, environment=environment, user=uid, cwd=folder / "cwd")
    assert entries(folder / "cwd") == [], "nothing is stored under the folder that the game was started from"
    if place is None:
        assert (status, values, len(stderr.splitlines())) == (2, [], 1)
        assert "--data" in stderr and entries(folder / "home") == []
        return
    assert (status, errors(stderr)) == (0, [])
    data = paths[place] / ("picture-wall" if place == "XDG_DATA_HOME" else ".local/share/picture-wall")
    assert {"engine.db", "java.store", "files"} <= set(entries(data))
    status, values, _ = play(READ, environment=environment, user=uid, cwd=folder / "cwd")
    assert (status, values) == (0, KEPT)


@pytest.mark.parametrize("name", ["", LATIN1_NAME], ids=["empty", "not in the locale's character set"])
def test_a_data_folder_that_cannot_be_named_is_refused_with_one_line(tmp_path, name):
    status, values, stderr = play(WRITE, "--data", str(tmp_path / name) if name else name, environment=UTF8_LOCALE,
                                  cwd=tmp_path)
    assert (status, values, len(stderr.splitlines())) == (2, [], 1)
    assert entries(tmp_path) == []
