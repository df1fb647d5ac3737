#pragma once

#include "TorvaneSdk/TorVaneClass/core/GatewayTransport.h"

/// The road to the publisher's ad, configuration, level and retention gateways, and the file downloader.
class TorvaneNet : public sdk::GatewayTransport {
public:
    static TorvaneNet* getInstance();

private:
    TorvaneNet();
};
