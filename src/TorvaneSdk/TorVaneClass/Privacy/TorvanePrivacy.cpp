#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"

#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacyPromptLayer.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kEuCountries[] = {"GB", "FR", "DE", "IT", "NL", "BE", "LU", "DK", "IE", "GR",
                                             "PT", "ES", "AT", "SE", "FI", "MT", "CY", "PL", "HU", "CZ",
                                             "SK", "SI", "EE", "LV", "LT", "RO", "BG", "HR"};

} // namespace

TorvanePrivacy* TorvanePrivacy::getInstance() {
    static auto* const instance = new TorvanePrivacy;
    return instance;
}

void TorvanePrivacy::init(const std::string& privacyUrl) {
    _privacyUrl = privacyUrl;
    // An answer holds for the moment only: the first run asks again at each load of the wall, even after accepting.
    const bool due = TorvaneFile::getInstance()->isFirstLaunchGame();
    setPrivacyPromptState(due ? kPromptDue : kNoPrompt);
    if (due)
        ad::AdUtils::shared()->banner()->hide();
}

bool TorvanePrivacy::showPrivacy() {
    if (getPrivacyPromptState() == kPromptDue && isEUCountry()) {
        TorvanePrivacyPromptLayer::Show();
        return true;
    }
    showBanner();
    return false;
}

// The check runs a while after the wall loads, and the way to the wall may have brought a house ad up meanwhile; a
// house ad may also open and close over the prompt.
void TorvanePrivacy::showBanner() {
    if (!MoskInterstitialAdLayer::getInstance() && !TorvanePrivacyPromptLayer::isOnScreen())
        ad::AdUtils::shared()->banner()->show();
}

bool TorvanePrivacy::isEUCountry() {
    TorvaneFile* file = TorvaneFile::getInstance();
    if (file->getIsEUCountryState() == TorvaneFile::kUndecided) {
        const std::string country = TorvanePlatform::getInstance()->getCountryCode();
        file->setIsEUCountryState(std::ranges::find(kEuCountries, country) != std::end(kEuCountries));
    }
    return file->getIsEUCountryState() == 1;
}

int TorvanePrivacy::getPrivacyPromptState() const {
    return TorvaneFile::getInstance()->getPrivacyPromptState();
}

void TorvanePrivacy::setPrivacyPromptState(int state) {
    TorvaneFile::getInstance()->setPrivacyPromptState(state);
}
