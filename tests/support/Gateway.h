#pragma once

#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "support/GatewayProcess.h"
#include "support/JavaRecorder.h"
#include "support/Sandbox.h"

namespace test {

/// A running stand-in gateway at which every host setting points. The gateway refuses requests that do not say
/// which app sends them, so where a test has not told the Java side otherwise, it names an installed app.
class Gateway : public GatewayProcess {
public:
    explicit Gateway(const std::string& servedFolder = projectRoot() + "/build/served") : GatewayProcess(servedFolder) {
        sdk::settings() = sdk::parseSettings("", url());
        JavaRecorder& java = javaSide();
        if (!java.answers("getPackageName"))
            java.answer("getPackageName", std::string("com.torvane.picturewall"));
        if (!java.answers("getAppVersion"))
            java.answer("getAppVersion", 1);
    }
};

} // namespace test
