#include "framework/CGString.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cstdarg>

CGString* CGString::instance() {
    static CGString strings;
    return &strings;
}

std::string CGString::lString(const char* key, ...) const {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end())
        return {};
    const std::string& text = entry->second;
    if (text.find('%') == std::string::npos)
        return text;

    va_list arguments;
    va_start(arguments, key);
    const std::string formatted = engine::formatTextList(text.c_str(), arguments);
    va_end(arguments);
    // As much as the buffer holds, up to a zero byte, without the start of a character that does not fit.
    const std::string_view held = formatted.c_str();
    return std::string(engine::leadingCharacters(held, static_cast<std::size_t>(std::max(bufferSize - 1, 0))));
}
