/*
 * Turns an act and a JSON value into one form post and hands the outcome to one of two callbacks.
 */
#include "framework/ServerRequest.h"

#include "engine/net/Http.h"
#include "framework/util/Encodings.h"
#include "framework/util/Numbers.h"

using namespace engine;

void getStrFromServer(const std::string& url, const json11::Json& data, int act, ServerTextCallback onSuccess,
                      ServerTextCallback onFailure) {
    // The JSON is escaped so that an `&` or `=` inside it cannot split the form. `kNoAct` is sent
    // too, as `act=-1`.
    HttpRequest request{
        .url = url,
        .body = "act=" + to_string_int(act) + "&data=" + UrlEncode(data.dump()),
        .headers = {"Content-Type: application/x-www-form-urlencoded"},
    };
    http().send(std::move(request),
                [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const HttpReply& reply) {
                    if (reply.succeeded() && onSuccess)
                        onSuccess(reply.body);
                    // Without an error text the status stands in, so a 404 gives "HTTP status
                    // 404".
                    if (!reply.succeeded() && onFailure)
                        onFailure(reply.error.empty() ? "HTTP status " + to_string_int(reply.status) : reply.error);
                });
}
