// Server replies and install referrers are outside text: handling them must not crash or misread bounds.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/AdSource/ConversionAnswer.h"
#include "TorvaneSdk/TorVaneClass/AdSource/Referrers.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "engine/net/Http.h"

#include <array>

// No result is compared: an input passes when all calls return, and a fault shows as a crash or a
// sanitizer's report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const std::string text = fuzz::text(data, size);
    TorvaneServerConfig::getInstance()->updateJsonParameters(text);
    // One body under three statuses: a success, a success that by HTTP carries no body, and a
    // server error.
    for (const int status : {200, 204, 500})
        adsource::readConversionAnswer(engine::HttpReply{.status = status, .body = text});

    adsource::parseGoogleReferrerBoradcast(text);
    adsource::parseGoogleReferrerApi(text);
    std::string channel, creative, country;
    float price = 0;
    adsource::parseFacebookApiReferrer(text, channel, creative, country, price);
    adsource::readUrlParam(text, "utm_source");

    // Ten places whatever the text holds, so a longer list of numbers tries the bound of the
    // output.
    std::array<int, 10> numbers{};
    stats::splitInts(text, numbers);
    stats::splitEntries(text, ":", 3);
    return 0;
}
