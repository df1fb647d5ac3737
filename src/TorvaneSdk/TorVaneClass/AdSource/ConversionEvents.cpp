#include "TorvaneSdk/TorVaneClass/AdSource/ConversionEvents.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdMobNetWork.h"
#include "TorvaneSdk/TorVaneClass/AdSource/IDFATool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"

namespace {

void send(const AdMobRequestEvent& event, const std::string& token, const std::string& linkId, AdMobCallback callback) {
    const std::string appVersion = std::to_string(TorvaneUserData::getInstance()->getFirstAppVersion());
    const std::string osVersion = std::to_string(TorvanePlatform::getInstance()->getAndroidAPIVersion());
    IDFATool::getInstance()->getIdfa([=](const std::string& advertisingId) {
        AdMobNetWork::getInstance(token, linkId)->SendAdMobEvent(event, appVersion, osVersion, advertisingId, callback);
    });
}

} // namespace

void SendFirstOpenEvent(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::FirstOpen, nullptr}, token, linkId, callback);
}

void SendGoogleEventViewItemList(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::ViewItemList, nullptr}, token, linkId, callback);
}

void SendGoogleEventViewItems(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::ViewItem, nullptr}, token, linkId, callback);
}

void SendGoogleEventAddToCart(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::AddToCart, nullptr}, token, linkId, callback);
}

void SendGoogleEventSessionStart(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::SessionStart, nullptr}, token, linkId, callback);
}

void SendGoogleEventViewSearchResults(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::ViewSearchResults, nullptr}, token, linkId, callback);
}

void SendGoogleEventEcommercePurchase(const char* token, const char* linkId, AdMobCallback callback) {
    send({S2SEVENT_TYPE::EcommercePurchase, nullptr}, token, linkId, callback);
}

void SendGoogleEventInAppPurchase(const char* token, const char* linkId, AdMobCallback callback, float value) {
    AdMobRequestEvent purchase(S2SEVENT_TYPE::InAppPurchase, nullptr);
    purchase.SetEventParam1Float(value);
    send(purchase, token, linkId, callback);
}

void SendCustomEvent(const char* token, const char* linkId, const char* eventName, AdMobCallback callback) {
    send({S2SEVENT_TYPE::Custom, eventName}, token, linkId, callback);
}
