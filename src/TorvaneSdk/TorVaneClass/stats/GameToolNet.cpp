#include "TorvaneSdk/TorVaneClass/stats/GameToolNet.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"

#include <zlib.h>

namespace {

using enum NET_ACT;
using sdk::Settings;

constexpr bool kNeedsStatus = true;
constexpr bool kGzipped = true;

// A real reply gives a status in a few bytes, and each one would be unpacked and parsed whole at every sync.
constexpr sdk::OutsideBound kStatisticsReply{"statistics gateway reply", 1 << 20};

// A path without a data key leaves "&data=" to the caller.
constexpr sdk::Endpoint kEndpoints[] = {
    {UsageLegacy, &Settings::statisticsHost, "/statistics/www/wwwroot/gateway.php?act=109&data=", kNeedsStatus,
     kGzipped, kStatisticsReply},
    {AttributionLookup, &Settings::adTrackingHost, "/adtrack/www/wwwroot/gateway.php?act=113"},
    {AttributionIgnore, &Settings::adTrackingHost, "/adtrack/www/wwwroot/gateway.php?act=112"},
    {AttributionReport, &Settings::retentionHost, "/remain/www/wwwroot/gateway.php?act=307"},
    {UsageSync, &Settings::statisticsHost, "/statistics/www/wwwroot/gateway.php?act=113&data=", kNeedsStatus, kGzipped,
     kStatisticsReply},
    {Props, &Settings::statisticsHost, "/statistics/www/wwwroot/gateway.php?act=111&data=", !kNeedsStatus, kGzipped,
     kStatisticsReply},
    {Purchase, &Settings::statisticsHost, "/statistics/www/wwwroot/gateway.php?act=114&data=", !kNeedsStatus, kGzipped,
     kStatisticsReply},
    {Reachability, &Settings::statisticsHost, "/statistics/www/wwwroot/gateway.php?act=115&data=", !kNeedsStatus,
     kGzipped, kStatisticsReply},
};

} // namespace

GameToolNet* GameToolNet::getInstance() {
    static auto* const instance = new GameToolNet;
    return instance;
}

GameToolNet::GameToolNet()
    : GatewayTransport({.endpoints = kEndpoints, .alphabet = sdk::kAlphanumerics, .reportsDownloadProgress = false}) {}

std::string GameToolNet::encrypt(const std::string& text) const {
    return sdk::scramble(text, sdk::kAlphanumerics);
}

std::string GameToolNet::decrypt(const std::string& text) const {
    return sdk::unscramble(text);
}

std::string GameToolNet::gzip(const std::string& text) const {
    return sdk::gzip(text);
}

int GameToolNet::randomInt(int low, int high) const {
    return sdk::randomInt(low, high);
}

std::string GameToolNet::randomString(int length) const {
    return sdk::randomText(length, sdk::kAlphanumerics);
}

int gzDecompress(const char* input, int inputLength, char* output, int outputCapacity) {
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    if (inputLength < 0 || outputCapacity < 0)
        return Z_STREAM_ERROR;

    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    stream.avail_in = static_cast<uInt>(inputLength);
    stream.next_out = reinterpret_cast<Bytef*>(output);
    stream.avail_out = static_cast<uInt>(outputCapacity);
    if (const int status = inflateInit2(&stream, kGzipWindowBits); status != Z_OK)
        return status;
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return status == Z_STREAM_END ? Z_OK : status;
}
