// Reads the conversion endpoint's reply.
#pragma once

#include "TorvaneSdk/TorVaneClass/AdSource/AdMobEvents.h"

namespace engine {
struct HttpReply;
}

namespace adsource {

/// The campaign that the reply names, or that it names none, or what is wrong with it.
AdMobResponseEvent readConversionAnswer(const engine::HttpReply& reply);

AdMobResponseEvent conversionError(std::string message);

} // namespace adsource
