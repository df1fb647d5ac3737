"""The keyless codec of the gateways. It shares nothing with the library's, so that each checks the other."""

import base64
import gzip
import random
import string
import zlib

GROUP = 10  # Characters that follow each noise character.
NOISE = string.ascii_lowercase + string.digits
ANY_HEADER = zlib.MAX_WBITS | 32


def _swap_neighbours(text):
    return "".join(text[start : start + 2][::-1] for start in range(0, len(text), 2))


def scramble(text):
    packed = gzip.compress(text.encode(), mtime=0)
    letters = _swap_neighbours(base64.urlsafe_b64encode(packed).decode())
    return "".join(random.choice(NOISE) + letters[start : start + GROUP] for start in range(0, len(letters), GROUP))


def unscramble(scrambled):
    """Raises ValueError for a text that is not in the scrambled form."""
    letters = "".join(scrambled[start + 1 : start + 1 + GROUP] for start in range(0, len(scrambled), GROUP + 1))
    if "+" in letters or "/" in letters:
        raise ValueError("not URL-safe")
    packed = base64.b64decode(_swap_neighbours(letters), altchars="-_", validate=True)
    try:
        return zlib.decompress(packed, ANY_HEADER).decode()
    except zlib.error as error:
        raise ValueError(str(error)) from error
