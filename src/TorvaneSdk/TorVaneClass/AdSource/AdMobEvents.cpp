/*
 * Fills in the events of a conversion so that a null text never reaches a string. A request's name
 * comes from its type unless the caller gives one.
 */
#include "TorvaneSdk/TorVaneClass/AdSource/AdMobEvents.h"

namespace {

const char* defaultName(S2SEVENT_TYPE type) {
    using enum S2SEVENT_TYPE;
    switch (type) {
    case FirstOpen:
        return "first_open";
    case InAppPurchase:
        return "in_app_purchase";
    case ViewItemList:
        return "view_item_list";
    case ViewItem:
        return "view_item";
    case AddToCart:
        return "add_to_cart";
    case SessionStart:
        return "session_start";
    case ViewSearchResults:
        return "view_search_results";
    case EcommercePurchase:
        return "ecommerce_purchase";
    case None:
    case Custom:
        break;
    }
    return nullptr;
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

} // namespace

// The type goes first because it sets its own name, which a given one then replaces; the other way
// round, a given name would be lost.
AdMobRequestEvent::AdMobRequestEvent(S2SEVENT_TYPE type, const char* name) {
    SetEventType(type);
    SetEventName(name);
}

void AdMobRequestEvent::SetEventType(S2SEVENT_TYPE type) {
    _type = type;
    // Custom and None have no name of their own, so the one set before stays.
    SetEventName(defaultName(type));
}

void AdMobRequestEvent::SetEventName(const char* name) {
    if (name)
        _name = name;
}

AdMobResponseEvent::AdMobResponseEvent(const char* channel, const char* subchannel, const char* material,
                                       const char* country, float price, S2SRESULT_TYPE resultType)
    : _channel(orEmpty(channel)), _subchannel(orEmpty(subchannel)), _material(orEmpty(material)),
      _country(orEmpty(country)), _price(price), _resultType(resultType) {}
