#pragma once

#include "TorvaneSdk/TorVaneClass/core/GatewayTransport.h"

/// The road of the usage statistics and the install attribution to their gateways. It sends GETs only.
class GameToolNet : public sdk::GatewayTransport {
public:
    static GameToolNet* getInstance();

    /// The gateways' keyless scrambled form of `text` up to its first zero byte. It obscures; it does not protect.
    std::string encrypt(const std::string& text) const;
    /// Empty for anything that does not decode.
    std::string decrypt(const std::string& text) const;
    std::string gzip(const std::string& text) const;

    /// From `low` to `high`, both included.
    int randomInt(int low, int high) const;
    /// Of a-z, A-Z and 0-9.
    std::string randomString(int length) const;

private:
    using GatewayTransport::post;
    using GatewayTransport::postDelayTime;

    GameToolNet();
};

/// Inflates gzip data into `output` and gives zlib's status, which is 0 once the whole stream is there.
int gzDecompress(const char* input, int inputLength, char* output, int outputCapacity);
