"""Random play in every scene of every user group: nothing crashes, and every scene still answers afterwards."""

import pytest

import monkey

CASES = [(group, scene, argument) for group in monkey.GROUPS for scene, argument in monkey.SCENES]


@pytest.mark.parametrize("group, scene, argument", CASES, ids=[f"{g}-{s}-{a}" for g, s, a in CASES])
def test_random_play_breaks_nothing(tmp_path, group, scene, argument):
    assert monkey.play(group, scene, argument, frames=900, seed=7, data=tmp_path / "data") is None
