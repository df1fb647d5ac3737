/*
 * Each converter walks the elements of a json11 value and keeps one entry for each, so a mistyped
 * element still holds its place in a list. Numbers with a fraction lose it: 2.7 reads as 2.
 */
#include "framework/util/JsonLists.h"

std::vector<std::string> json2VecString(const json11::Json& array) {
    std::vector<std::string> texts;
    for (const json11::Json& item : array.array_items())
        texts.push_back(item.string_value());
    return texts;
}

std::vector<int> json2VecInt(const json11::Json& array) {
    std::vector<int> numbers;
    for (const json11::Json& item : array.array_items())
        numbers.push_back(item.int_value());
    return numbers;
}

std::map<std::string, int> json2MapInt(const json11::Json& object) {
    std::map<std::string, int> numbers;
    for (const auto& [name, value] : object.object_items())
        numbers.emplace(name, value.int_value());
    return numbers;
}
