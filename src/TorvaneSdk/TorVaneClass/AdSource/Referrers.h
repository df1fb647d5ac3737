// Reads the campaign out of an install referrer. Matching is by bytes, and nothing is percent-decoded.
#pragma once

#include <string>

namespace adsource {

/// What follows the first `name=`, wherever that stands, up to the next "&".
std::string readUrlParam(const std::string& url, const std::string& name);

/// The channel that a Play referrer names; empty when it bears no known mark.
std::string parseGoogleReferrerBoradcast(const std::string& referrer);
std::string parseGoogleReferrerApi(const std::string& referrer);

/// Leaves the four outputs alone unless the referrer starts with the Facebook prefix.
void parseFacebookApiReferrer(const std::string& referrer, std::string& subChannelFrom, std::string& subChannelCreative,
                              std::string& country, float& price);

} // namespace adsource
