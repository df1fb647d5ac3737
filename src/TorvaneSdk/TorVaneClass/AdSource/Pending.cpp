#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"

namespace adsource {
AdSourceUtils* AdSourceUtils::getInstance() {
    static AdSourceUtils instance;
    return &instance;
}
void AdSourceUtils::requestAllSource() {}
void AdSourceUtils::sendLogs() {}
std::string AdSourceUtils::getCurrentChannel() const {
    return {};
}
std::string AdSourceUtils::getCurrentSubChannelFrom() const {
    return {};
}
std::string AdSourceUtils::getCurrentSubChannelCreative() const {
    return {};
}
std::string AdSourceUtils::getCurrentCountry() const {
    return {};
}
float AdSourceUtils::getCurrentPrice() const {
    return {};
}
} // namespace adsource
