/*
 * Parses the XML into a tree and turns it into JSON by recursion. `readValue` chooses by the
 * element's name, and `readDictionary` and `readArray` call it back for what they hold. One
 * unreadable value fails the whole list, so no partial result comes out.
 */
#include "engine/file/PropertyList.h"

#include <pugixml.hpp>

#include <optional>

namespace engine {
namespace {

using json11::Json;

constexpr int kMaxDepth = 64;

std::optional<Json> readValue(pugi::xml_node element, int depth);

std::optional<Json> readDictionary(pugi::xml_node element, int depth) {
    Json::object members;
    // Keys and values alternate. A last key without a value yields an empty node, which
    // `readValue` refuses.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        const auto value = readValue(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || !value)
            return std::nullopt;
        // Of two equal keys, the later wins.
        members[key.child_value()] = *value;
    }
    return members;
}

std::optional<Json> readArray(pugi::xml_node element, int depth) {
    Json::array items;
    for (const pugi::xml_node child : element.children()) {
        const auto value = readValue(child, depth + 1);
        if (!value)
            return std::nullopt;
        items.push_back(*value);
    }
    return items;
}

std::optional<Json> readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The outermost value has depth 0, so 64 containers around a value pass and 65 do not.
    if (depth > kMaxDepth)
        return std::nullopt;
    if (kind == "dict")
        return readDictionary(element, depth);
    if (kind == "array")
        return readArray(element, depth);
    if (kind == "string" || kind == "date" || kind == "data")
        return Json(element.child_value());
    if (kind == "integer")
        return Json(element.text().as_llong());
    if (kind == "real")
        return Json(element.text().as_double());
    if (kind == "true" || kind == "false")
        return Json(kind == "true");
    return std::nullopt;
}

} // namespace

Json parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return nullptr;
    // A missing `plist` gives an empty node, which ends as null too.
    return readValue(document.child("plist").first_child(), 0).value_or(nullptr);
}

} // namespace engine
