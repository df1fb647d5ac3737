/*
 * Fills two tables from property lists, one for the device's language and one for English, and
 * looks keys up in that order. Several prefixes can be loaded one after another; the first text
 * for a key wins.
 */
#include "framework/PzMultiLang.h"

#include "engine/core/Platform.h"
#include "engine/file/Files.h"

namespace {

void addTexts(std::map<std::string, std::string>& table, const std::string& file) {
    // Most languages have no table, which is no error.
    if (!engine::files().exists(file))
        return;
    const json11::Json entries = engine::files().readPropertyList(file);
    // Entries that are not strings are skipped, so `getLang` falls through to English for them.
    for (const auto& [key, value] : entries.object_items())
        if (value.is_string())
            table.emplace(key, value.string_value());
}

} // namespace

void PzMultiLang::initWithPlist(const std::string& prefix) {
    addTexts(_localTexts, prefix + engine::platform().language + ".plist");
    addTexts(_englishTexts, prefix + "en.plist");
}

std::string PzMultiLang::getLang(const std::string& key) const {
    for (const auto* table : {&_localTexts, &_englishTexts})
        if (const auto entry = table->find(key); entry != table->end())
            return entry->second;
    return "null";
}
