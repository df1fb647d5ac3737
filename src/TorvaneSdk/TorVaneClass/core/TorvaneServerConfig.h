#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "engine/core/Json.h"

#include <string>

/// The configuration that the publisher's server controls: the "ad" object, and the SDK's own "parameters".
class TorvaneServerConfig {
public:
    /// The shipped one takes 3 KB. Every save of the Java store writes it whole, and the ad front holds it all.
    static constexpr sdk::OutsideBound kMostConfig{"server configuration", 1 << 20};

    static TorvaneServerConfig* getInstance();

    /// Reads the text stored for this app version, else the asset "ad.json"; draws the statistics samples of a new
    /// install; applies a forced update.
    void init();

    /// The text stored for this app version; empty when there is none.
    std::string getServerConfig() const;
    void setServerConfig(const std::string& text);

    /// The document as it was at start-up.
    json11::Json getJsonServerConfig() const { return _config; }

    /// Empty unless the parameter is a JSON string.
    std::string getParametersForKey(const std::string& key) const;
    /// Takes the parameters of a newer configuration text at once.
    void updateJsonParameters(const std::string& text);

    bool isGameUpdatePrompt() const;
    void gameUpdateToStore() const;

private:
    TorvaneServerConfig() = default;

    void _loadConfig();
    void _takeParameters(const json11::Json& config);
    void _drawSamples() const;
    void _applyForcedUpdate() const;

    json11::Json _config = std::string();
    json11::Json _parameters;
};
