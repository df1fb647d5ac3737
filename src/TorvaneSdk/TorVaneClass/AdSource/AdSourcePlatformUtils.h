#pragma once

namespace adsource {

/// The calls into the Java attribution class, which answers later through its native methods.
class AdSourcePlatformUtils {
public:
    AdSourcePlatformUtils() = delete;

    static void callFacebookApi();
    static void callGoogleReferrerApi();
    static void requestGoogleReferrerBroadcast();
    /// Tells that there is a new current source.
    static void sendUserRetain();
    /// Tells that the attribution report is waiting for the server's login date.
    static void requestServerDate();
};

} // namespace adsource
