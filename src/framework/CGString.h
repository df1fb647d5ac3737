// Localized texts by key, formatted like printf.
#pragma once

#include <map>
#include <string>

class CGString {
public:
    static CGString* instance();

    /// The text of `key` formatted with the arguments; empty when the dictionary lacks it.
    std::string lString(const char* key, ...) const;

    std::map<std::string, std::string> dictionary;
    /// A formatted text is cut to one byte less than this.
    int bufferSize = 10240;
};

inline CGString* g_str = nullptr;
