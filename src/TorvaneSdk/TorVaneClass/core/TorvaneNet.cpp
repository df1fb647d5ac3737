#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"

namespace {

using enum NET_ACT;
using sdk::Settings;

constexpr bool kNeedsStatus = true;
constexpr bool kGzipped = true;

// Scrambled, so smaller than what they carry: a real list names a handful of ads in a few hundred bytes, a real
// configuration takes a few kilobytes. The bounds on what they unpack to are their readers'.
constexpr sdk::OutsideBound kHouseAdListReply{"house-ad list reply", 256 << 10};
constexpr sdk::OutsideBound kConfigReply{"server configuration reply", 512 << 10};

// A path that ends in "[" leaves the rest of that JSON array to the caller.
constexpr sdk::Endpoint kEndpoints[] = {
    {HouseAdList, &Settings::houseAdHost, "/newPush/www/wwwroot/gateway.php?act=106&data=", kNeedsStatus, !kGzipped,
     kHouseAdListReply},
    {HouseAdShow, &Settings::houseAdHost, "/newPush/www/wwwroot/gateway.php?act=105&data=", kNeedsStatus},
    {HouseAdClick, &Settings::houseAdHost, "/newPush/www/wwwroot/gateway.php?act=105&data=", kNeedsStatus},
    {HouseAdClickTracking, &Settings::adTrackingHost, "/adtrack/www/wwwroot/push/tracking.php?", kNeedsStatus},
    {BehaviorUser, &Settings::miscellaneousHost, "/other/www/wwwroot/gateway.php?act=501&data="},
    {BehaviorGameOut, &Settings::miscellaneousHost, "/other/www/wwwroot/gateway.php?act=502&data="},
    {BehaviorLevel, &Settings::miscellaneousHost, "/other/www/wwwroot/gateway.php?act=503&data="},
    {ServerConfig, &Settings::adAccountHost, "/adsaccount/www/gateway.php?act=105&data=", !kNeedsStatus, !kGzipped,
     kConfigReply},
    {AdPositionShow, &Settings::miscellaneousHost, "/other/www/wwwroot/testAdPos.php?"},
    {AdShowsOfDay, &Settings::miscellaneousHost, "/other/www/wwwroot/testAdPosDay.php?"},
    {LevelReport, &Settings::levelStatisticsHost,
     "/appfloor/selfpush/gameframe/www/wwwroot/gateway.php?act=203&data=["},
    {AdVipUser, &Settings::miscellaneousHost, "/other/www/wwwroot/gateway.php?act=301&data="},
    {RetentionServerTime, &Settings::retentionHost, "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1"},
    {RetentionDaily, &Settings::retentionHost, "/remain/www/wwwroot/gateway.php?act=305&data=["},
    {RetentionReportByGet, &Settings::retentionHost, "/remain/www/wwwroot/gateway.php?act=304&data=", kNeedsStatus},
    {RetentionReport, &Settings::retentionHost, "/remain/www/wwwroot/gateway.php"},
};

} // namespace

TorvaneNet* TorvaneNet::getInstance() {
    static auto* const instance = new TorvaneNet;
    return instance;
}

TorvaneNet::TorvaneNet() : GatewayTransport({.endpoints = kEndpoints, .alphabet = sdk::kLowerAlphanumerics}) {}
