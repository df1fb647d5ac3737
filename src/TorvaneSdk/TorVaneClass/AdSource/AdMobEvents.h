// The two ends of one conversion: the event that goes to the ad network, and its answer.
#pragma once

#include <string>

enum class S2SEVENT_TYPE : int {
    None = 0,
    FirstOpen = 1,
    InAppPurchase = 2, ///< Its parameter is a value in US dollars.
    ViewItemList = 3,
    ViewItem = 4,
    AddToCart = 5,
    SessionStart = 6,
    ViewSearchResults = 7,
    EcommercePurchase = 8,
    Custom = 9, ///< The caller names it.
};

class AdMobRequestEvent {
public:
    AdMobRequestEvent() = default;
    /// A null name stands for the type's own.
    AdMobRequestEvent(S2SEVENT_TYPE type, const char* name);

    S2SEVENT_TYPE GetEventType() const { return _type; }
    const std::string& GetEventName() const { return _name; }
    float GetEventParam1Float() const { return _parameter; }

    /// Also takes the type's name, if it has one.
    void SetEventType(S2SEVENT_TYPE type);
    /// A null name changes nothing.
    void SetEventName(const char* name);
    void SetEventParam1Float(float parameter) { _parameter = parameter; }

private:
    S2SEVENT_TYPE _type = S2SEVENT_TYPE::None;
    std::string _name;
    float _parameter = 0;
};

enum class S2SRESULT_TYPE : int { Attributed = 0, NotAttributed = 1, Error = 2 };

class AdMobResponseEvent {
public:
    /// A null text leaves its field empty.
    AdMobResponseEvent(const char* channel, const char* subchannel, const char* material, const char* country,
                       float price, S2SRESULT_TYPE resultType);

    const std::string& GetChannel() const { return _channel; }
    const std::string& GetSubchannel() const { return _subchannel; }
    const std::string& GetMaterial() const { return _material; }
    const std::string& GetCountry() const { return _country; }
    float GetPrice() const { return _price; }
    S2SRESULT_TYPE GetResultType() const { return _resultType; }
    const std::string& GetErrorMsg() const { return _errorMessage; }
    void SetErrorMsg(std::string message) { _errorMessage = std::move(message); }

private:
    std::string _channel;
    std::string _subchannel;
    std::string _material;
    std::string _country;
    float _price;
    S2SRESULT_TYPE _resultType;
    std::string _errorMessage;
};

/// Hears the outcome of a conversion, which lives only during the call. May be null.
using AdMobCallback = void (*)(AdMobResponseEvent* event);
