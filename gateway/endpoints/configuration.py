"""The ad-account gateway, which hands out newer server configurations.

Values: `server_config`, the document on offer (default: none), and `server_config_version` (default: 1).
"""

import json

from ..codec import scramble
from ..routing import endpoint


@endpoint("/adsaccount/www/gateway.php", act=105)
def server_config(request, state):
    document = state.values.get("server_config")
    version = str(state.values.get("server_config_version", 1))
    if document is None or (request.data or {}).get("adVersion") == version:
        return {"status": 1, "data": {}}
    return {"status": 1, "data": {"adJson": scramble(json.dumps(document)), "adVersion": version}}
