// Holds the project's property list, "proj.plist".
#pragma once

#include "engine/core/Json.h"

class CDataPlistReader {
public:
    /// Every key of a list that could not be read is null.
    const json11::Json& getDic() const { return _dictionary; }
    void setDic(json11::Json dictionary) { _dictionary = std::move(dictionary); }

private:
    json11::Json _dictionary;
};

inline CDataPlistReader* g_plist = nullptr;
