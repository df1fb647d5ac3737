// JSON arrays and objects as plain containers. A value of the wrong kind reads as empty or 0.
#pragma once

#include "engine/core/Json.h"

#include <map>
#include <string>
#include <vector>

std::vector<std::string> json2VecString(const json11::Json& array);
std::vector<int> json2VecInt(const json11::Json& array);
std::map<std::string, int> json2MapInt(const json11::Json& object);
