// The game's own request to the publisher's gateways, apart from the SDK's transport.
#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <string>

/// The act of a request to an address that serves only one purpose.
constexpr int kNoAct = -1;

using ServerTextCallback = std::function<void(const std::string&)>;

/// Posts `act` and `data` as a form. `onSuccess` gets the reply's body, `onFailure` an error text; both may be empty.
void getStrFromServer(const std::string& url, const json11::Json& data, int act, ServerTextCallback onSuccess,
                      ServerTextCallback onFailure);
