/*
 * Posts forms to a local gateway and notes which callback answers: an empty body still counts as
 * success, while status 500 or an empty address is a failure with a reason.
 */
#include "framework/ServerRequest.h"

#include "support/Frames.h"
#include "support/Gateway.h"

#include <gtest/gtest.h>

using json11::Json;

namespace {

/// What the callbacks heard.
std::string post(const std::string& url, const Json& data) {
    std::string heard;
    getStrFromServer(
        url, data, kNoAct, [&](const std::string& body) { heard += "body '" + body + "'"; },
        [&](const std::string& error) { heard += error.empty() ? "failed without a reason" : "failed"; });
    // Both callbacks write to the local string, so the answer must arrive before it is returned.
    test::runFrames(2);
    return heard;
}

TEST(ServerRequest, PostsAFormAndHandsBackTheBodyOrAFailure) {
    test::Gateway gateway;
    gateway.override("*", Json::object{{"body", ""}, {"times", 1}});
    gateway.override("*", Json::object{{"status", 500}});

    EXPECT_EQ(post(gateway.url() + "/score", Json::array{"a b&c="}), "body ''");
    const Json request = gateway.requests("files")[0];
    EXPECT_EQ(request["method"].string_value(), "POST");
    // kNoAct travels as -1, and the JSON text is form-encoded, so its & and = cannot split the
    // fields.
    EXPECT_EQ(request["body"].string_value(), "act=-1&data=%5B%22a+b%26c%3D%22%5D");

    EXPECT_EQ(post(gateway.url() + "/score", {}), "failed");
    EXPECT_EQ(post("", {}), "failed");
}

} // namespace
