#include "framework/CGString.h"

#include <cstdarg>
#include <cstdio>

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

    std::string buffer(static_cast<size_t>(bufferSize), '\0');
    va_list arguments;
    va_start(arguments, key);
    std::vsnprintf(buffer.data(), buffer.size(), text.c_str(), arguments);
    va_end(arguments);
    return buffer.c_str();
}
