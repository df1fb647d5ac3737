#pragma once

#include <string>

/// The texts of the consent prompt in the device's language.
class TorvaneLanguage {
public:
    static TorvaneLanguage* getInstance();

    /// Fills the three texts; English for a language without its own.
    void init();

    static inline std::string _privacyDes;    ///< The consent sentence.
    static inline std::string _privacyLink;   ///< The title of the link to the policy.
    static inline std::string _privacyButton; ///< The caption of the accept button.

private:
    TorvaneLanguage() = default;
};
