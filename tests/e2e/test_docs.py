"""The commands and examples of the README and of docs/ run as written, from the checkout's root."""

import os
import re
import subprocess
import sys

from PIL import Image, ImageChops, ImageStat

from driver import ENVIRONMENT, ROOT

DOCUMENTS = [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]
SCRIPT_MODE = ROOT / "docs" / "script-mode.md"
CODE_SPAN = re.compile(r"`([^`\n]+)`")
SHELL_BLOCK = re.compile(r"```sh\n(.*?)```", re.DOTALL)
PYTHON_BLOCK = re.compile(r"```python\n(.*?)```", re.DOTALL)
FENCED_BLOCK = re.compile(r"^```.*?^```", re.DOTALL | re.MULTILINE)
#: Lines indented by four spaces after a blank line, outside fenced blocks, as `tools/pack_assets.py` in docs/assets.md.
INDENTED_BLOCK = re.compile(r"(?:^|\n\n)((?: {4}.*(?:\n|$))+)")
SETTING = re.compile(r"[A-Z_]+=\S*")
OPTION = re.compile(r"^  (--[a-z-]+)", re.MULTILINE)
EXAMPLE_FOLDER = "/tmp/wall"


def commands(text):
    """Each command that a code span, a shell block or an indented block holds, split at `&&`, `;` and `|`, as a list
    of words."""
    blocks = SHELL_BLOCK.findall(text) + INDENTED_BLOCK.findall(FENCED_BLOCK.sub("", text))
    lines = CODE_SPAN.findall(text) + [line for block in blocks for line in block.splitlines()]
    for line in lines:
        for command in re.split(r"&&|;|\|", line.partition(" #")[0]):
            words = command.split()
            while words and SETTING.fullmatch(words[0]):
                words.pop(0)
            if words:
                yield words


def test_every_program_of_the_checkout_that_a_document_runs_may_be_run():
    """A code span that names a file, such as `tests/e2e/driver.py`, looks like a command too: a program has a `#!`."""
    named = {(document.name, words[0]) for document in DOCUMENTS for words in commands(document.read_text())
             if "/" in words[0] and not words[0].startswith(("/", "build/")) and (ROOT / words[0]).is_file()}
    programs = [entry for entry in sorted(named) if (ROOT / entry[1]).read_bytes().startswith(b"#!")]
    assert {("README.md", "bench/java_store.py"), ("assets.md", "tools/pack_assets.py")} <= set(programs)
    assert [entry for entry in programs if not os.access(ROOT / entry[1], os.X_OK)] == []


def test_the_shell_example_of_script_mode_writes_its_picture_outside_the_checkout(tmp_path):
    [example] = SHELL_BLOCK.findall(SCRIPT_MODE.read_text())
    subprocess.run(["bash", "-euo", "pipefail", "-c", example], cwd=ROOT, env={**ENVIRONMENT, "TMPDIR": str(tmp_path)},
                   check=True, capture_output=True, timeout=120)
    assert len(list(tmp_path.glob("*/wall.png"))) == 1
    assert not (ROOT / "wall.png").exists()


def test_the_python_example_of_script_mode_shows_the_scene_whole(tmp_path):
    """Its picture is the one that a moment later would give."""
    [example] = PYTHON_BLOCK.findall(SCRIPT_MODE.read_text())
    later = example.replace('game("shot"', 'game.wait(1)\ngame("shot"')
    assert later != example
    shots = []
    for name, script in (("as-written", example), ("later", later)):
        folder = tmp_path / name
        subprocess.run([sys.executable, "-c", script.replace(EXAMPLE_FOLDER, str(folder))], cwd=ROOT, env=ENVIRONMENT,
                       check=True, capture_output=True, timeout=120)
        shots.append(Image.open(folder / "sliding.png").convert("RGB").resize((32, 56), Image.BOX))
    assert sum(ImageStat.Stat(ImageChops.difference(*shots)).mean) / 3 < 4


def test_the_readme_names_the_options_that_run_help_lists():
    """The paragraph after the two commands names every option that `./run --help` gives, and no other."""
    [paragraph] = [part for part in (ROOT / "README.md").read_text().split("\n\n") if "`./run --help` lists" in part]
    named = {span.split()[0] for span in CODE_SPAN.findall(paragraph) if span.startswith("--")}
    listed = subprocess.run([ROOT / "run", "--help"], cwd=ROOT, env=ENVIRONMENT, check=True, capture_output=True,
                            text=True, timeout=60).stdout
    assert named == set(OPTION.findall(listed))
