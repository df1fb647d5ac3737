#pragma once

#include <string>

/// Asks players in the European Union for their consent during the first run, and keeps the banner away meanwhile.
class TorvanePrivacy {
public:
    /// Stored as these numbers.
    enum PromptState : int { kNeverStored = -1, kNoPrompt = 0, kPromptDue = 1, kConfirmed = 2 };

    static TorvanePrivacy* getInstance();

    /// Due throughout the first run of the install, never later. Called at every load of the picture wall.
    void init(const std::string& privacyUrl);
    /// Shows the prompt if it is due here, and the banner otherwise. True for the prompt.
    bool showPrivacy();

    /// Decided once per install.
    bool isEUCountry();

    int getPrivacyPromptState() const;
    void setPrivacyPromptState(int state);
    const std::string& getPrivacyURL() const { return _privacyUrl; }

    /// Brings the banner back, unless a house ad or the prompt covers the game: their close brings it back then.
    static void showBanner();

private:
    TorvanePrivacy() = default;

    std::string _privacyUrl;
};
