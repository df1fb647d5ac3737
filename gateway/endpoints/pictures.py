"""The online picture list. The packs that it names are ordinary downloads from the served folder."""

import json
from urllib.parse import urljoin

from ..checks import FORM_HEADERS, Expect, Json, Object, Text
from ..routing import endpoint

LIST_FILE = "list-online.json"
# The version of the list that the game has: "none" without one, empty when its list has none.
REQUEST = Expect(
    {"data": Json(Object({"curVersion": Text()}))},
    method="POST",
    in_body=True,
    headers=FORM_HEADERS,
    url_encoded=("data",),
)


@endpoint("/other/www/wwwroot/gameRes/Quillory/checkJigsawList.php", act=1, expects=REQUEST)
def picture_list(request, state):
    file = state.served / LIST_FILE
    if not file.is_file():
        return {"status": 0, "data": ""}
    pictures = json.loads(file.read_text())
    pictures["downloadUrlPrefix"] = urljoin(state.base_url + "/", pictures["downloadUrlPrefix"])
    # The game keeps the list, and with it this address: a list from another port must count as out of date.
    pictures["version"] = f"{pictures['version']}@{state.base_url}"
    if request.data == {"curVersion": pictures["version"]}:
        return {"status": 1, "data": ""}
    return {"status": 1, "data": json.dumps(pictures, ensure_ascii=False)}
