// Texts in the device's language, with English behind it.
#pragma once

#include <map>
#include <string>

class PzMultiLang {
public:
    /// Adds the texts of `prefix` + language code + ".plist" and of `prefix` + "en.plist". Known keys keep their text.
    void initWithPlist(const std::string& prefix);

    /// "null" for a key that neither table has.
    std::string getLang(const std::string& key) const;

private:
    std::map<std::string, std::string> _localTexts;
    std::map<std::string, std::string> _englishTexts;
};
