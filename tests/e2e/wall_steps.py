"""Steps on the picture wall, by touch. Pictures go by their number, from 1, as on their plaques."""

import json

LAYOUT = "jigsawMapLayer.ccbi"
PROGRESS_KEY = "block_gameCfg"
ARRIVAL_SECONDS = 0.7
#: A finger that takes longer than this over its last moves does not flick.
REST_SECONDS = 0.6


def stored_progress(opened=1, finished=(), pieces=0):
    """For `game.start(group, **stored_progress(...))`: a player who has come this far."""
    states = {str(number): 1 for number in finished}
    return {PROGRESS_KEY: json.dumps({
        "ver": "1.1", "_openedJigsawCnt": opened, "_jigsawPiecesLeft": pieces, "_finishedJigsawDic": states,
        "_everFinishedJigsawDic": states, "_lvlsPlaying": {"level_othl8_normal": 1}, "_openModeIdxDic": {"0": 1},
    })}


def saved_progress(game):
    return json.loads(game.get(PROGRESS_KEY))


class Frame:
    """What a player sees of one frame, at one moment."""

    def __init__(self, node):
        self.node = node
        self.number = int(node.find("lbNumber").text)
        self.center = node.find("spKuangBtn").center

    @property
    def state(self):
        """One of "locked", "busy", "opened" and "finished"."""
        if self.node.find(image="wall_rosette.png"):
            return "finished"
        if self.node.find("spPieces"):
            return "locked"
        return "busy" if self.progress else "opened"

    @property
    def progress(self):
        label = self.node.find("lbProgress")
        return label and label.text

    @property
    def mark(self):
        """Either "video" or "download", or None."""
        mark = self.node.find("spVideoLogo")
        return mark and mark.image.removeprefix("wall_mark_").removesuffix(".png")

    @property
    def has_hint(self):
        return self.node.find(image="wall_hand.png") is not None

    @property
    def is_animated(self):
        return self.node.find(cls="Skeleton") is not None


class Wall:
    def __init__(self, game):
        self.game = game

    def arrive(self, seconds=10):
        """Waits until the wall is on the screen and its buttons have slid in."""
        self.width = self.game.wait_for(cls="CJigsawMapLayer", seconds=seconds).box[2]
        self.game.wait(ARRIVAL_SECONDS)
        return self

    def reopen(self, **argument):
        """Replaces the scene by a wall, as another mode would with this argument. No time passes after the first frame."""
        self.game("scene", LAYOUT, argument)
        self.game.wait(1 / 60)
        self.width = self.game.find(cls="CJigsawMapLayer").box[2]
        return self

    def frames(self):
        """The frames of the sections in view, by number."""
        return {frame.number: frame for frame in map(Frame, self.game.find_all(cls="CJigsawFrame"))}

    def frame(self, number):
        return self.frames()[number]

    def centered(self):
        """The frame nearest to the middle of the screen."""
        return min(self.frames().values(), key=lambda frame: abs(frame.center[0] - self.width / 2))

    def scroll_by(self, distance):
        """Moves on to the right (or back, if negative) by at most most of a screen, without a flick."""
        distance = max(min(distance, self.width * 0.8), -self.width * 0.8)
        start, end = (((self.width + side * distance) / 2, 330) for side in (1, -1))
        self.game.drag(start, end, steps=2, release=False)
        self.game.wait(REST_SECONDS)
        self.game("move", *end)
        self.game("up", *end)

    def scroll_to(self, number):
        """Drags until that picture is well on the screen, and gives its frame."""
        for _ in range(60):
            frames = self.frames()
            frame = frames.get(number)
            away = frame.center[0] - self.width / 2 if frame else self.width * (1 if number > max(frames) else -1)
            if abs(away) < self.width / 2 - 180:
                return frame
            self.scroll_by(away)
        raise AssertionError(f"picture {number} is not on the wall")

    def press(self, number):
        """Presses a picture's start button, or the picture itself if it is finished."""
        frame = self.scroll_to(number)
        self.game.tap(frame.node.find("btnStartJigsaw") or frame.center)

    def play(self, number):
        """Starts a picture that needs neither a video nor a download, and waits for its puzzle."""
        self.press(number)
        self.game.wait_for(cls="ppPuzzleMain")

    def play_blocks(self):
        self.game.tap("btnPlayBlock")
        self.game.wait_for(cls="CVossaGameLayer3D")

    def wait_for_input(self, seconds=10):
        """Waits until flying pieces have landed and the wall takes touches again."""
        def is_blocked():
            # The blocker is a bare node over everything else.
            last = self.game.find(cls="CJigsawMapLayer").children[-1]
            return last.cls == "Node" and not last.children

        self.game.wait_until(lambda: not is_blocked(), seconds)

    def advises_blocks(self):
        return self.game.find(image="wall_advice.png") is not None
