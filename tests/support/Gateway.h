#pragma once

#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "support/GatewayProcess.h"
#include "support/Sandbox.h"

namespace test {

/// A running stand-in gateway at which every host setting points.
class Gateway : public GatewayProcess {
public:
    explicit Gateway(const std::string& servedFolder = projectRoot() + "/build/served") : GatewayProcess(servedFolder) {
        sdk::settings() = sdk::parseSettings("", url());
    }
};

} // namespace test
