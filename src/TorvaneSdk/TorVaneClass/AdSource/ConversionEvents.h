// The library's C interface for conversions. Each call returns at once; its event goes out when the advertising id is
// known, and is lost if the process ends before that. The developer token and the link id may be empty, but not null.
#pragma once

#include "TorvaneSdk/TorVaneClass/AdSource/AdMobEvents.h"

#pragma GCC visibility push(default)
extern "C" {

void SendFirstOpenEvent(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventViewItemList(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventViewItems(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventAddToCart(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventSessionStart(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventViewSearchResults(const char* token, const char* linkId, AdMobCallback callback);
void SendGoogleEventEcommercePurchase(const char* token, const char* linkId, AdMobCallback callback);
/// `value` is in US dollars.
void SendGoogleEventInAppPurchase(const char* token, const char* linkId, AdMobCallback callback, float value);
void SendCustomEvent(const char* token, const char* linkId, const char* eventName, AdMobCallback callback);

} // extern "C"
#pragma GCC visibility pop
