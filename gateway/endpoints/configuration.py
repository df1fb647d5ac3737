"""The ad-account gateway, which hands out newer server configurations.

Values: `server_config`, the document on offer (default: none), and `server_config_version` (default: 1).
"""

import json

from ..checks import DECIMAL_TEXT, INSTALL_ID, PACKAGE_NAME, VERSION_TEXT, Exactly, Expect, Json, Object
from ..codec import scramble
from ..routing import endpoint

# URL-encoded JSON, not scrambled, and every value a text.
REQUEST = Expect(
    {
        "data": Json(
            Object(
                {
                    "sdkVersion": Exactly("1"),
                    "appVersion": VERSION_TEXT,
                    "adVersion": DECIMAL_TEXT,
                    "packname": PACKAGE_NAME,
                    "uid": INSTALL_ID,
                }
            )
        )
    },
    url_encoded=("data",),
)


@endpoint("/adsaccount/www/gateway.php", act=105, expects=REQUEST)
def server_config(request, state):
    document = state.values.get("server_config")
    version = str(state.values.get("server_config_version", 1))
    if document is None or request.data["adVersion"] == version:
        return {"status": 1, "data": {}}
    return {"status": 1, "data": {"adJson": scramble(json.dumps(document)), "adVersion": version}}
