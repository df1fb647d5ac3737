#pragma once

#include "engine/core/Json.h"

#include <string>

namespace test {

/// A running stand-in gateway (see gateway/README.md).
class GatewayProcess {
public:
    explicit GatewayProcess(const std::string& servedFolder);
    GatewayProcess(const GatewayProcess&) = delete;
    GatewayProcess& operator=(const GatewayProcess&) = delete;
    ~GatewayProcess();

    /// Without a final slash.
    const std::string& url() const { return _url; }

    /// What that endpoint, or any, has received, oldest first.
    json11::Json::array requests(const std::string& endpoint = "*") const;
    /// The "data" field of each of those requests, in the order heard.
    json11::Json::array dataOf(const std::string& endpoint) const;
    /// For example `override("server_config", {{"status", 500}, {"times", 1}})`.
    void override(const std::string& endpoint, json11::Json::object how) const;
    void set(const json11::Json::object& values) const;
    void reset() const;
    /// By default a test fails when the gateway refused any of its requests: the game sent what the protocol does
    /// not allow. A test that sends such requests on purpose says so.
    void allowRefusals() { _refusalsAllowed = true; }

private:
    json11::Json control(const std::string& command, const json11::Json::object& arguments) const;

    int _process = -1;
    int _input = -1;
    std::string _url;
    bool _refusalsAllowed = false;
};

} // namespace test
