/*
 * Keeps typed values in one JSON object in memory and writes that object as a single text into the
 * engine's store. Setters go through `set`, which marks the object dirty; `flush` writes only when
 * it is dirty and a main key is known. Choosing another main key flushes first and then loads, so
 * the order of these steps decides under which key a change lands. Getters check the JSON type
 * before they trust a value, or rely on json11 giving an empty list or text for the wrong type.
 */
#include "framework/Hask_UserDefault.h"

#include "engine/store/Store.h"
#include "framework/util/Encodings.h"
#include "framework/util/JsonLists.h"

#include <cstdlib>

using json11::Json;

namespace {

template <class T>
Json toArray(const std::vector<T>& items) {
    return Json::array(items.begin(), items.end());
}

} // namespace

void Hask_UserDefault::setMainDataKey(Key key, bool encrypt) {
    // This also flushes, and must come before the key changes, or pending values of the old key
    // would be written under the new one.
    setDataEncrypt(encrypt);
    if (key == mainDataKey)
        return;
    mainDataKey = key;
    readJsonData();
}

void Hask_UserDefault::setDataEncrypt(bool encrypt) {
    // Uses `|=` so that an unchanged flag does not wipe out a pending change.
    dirty |= encrypt != dataEncrypt;
    dataEncrypt = encrypt;
    flush();
}

// Text that does not parse leaves the values as they are, with `noSavedData` false. Valid JSON
// that is not an object empties them.
void Hask_UserDefault::readJsonData() {
    const std::string text = engine::store().getString(mainDataKey, "");
    noSavedData = text.empty();
    if (noSavedData)
        return;
    std::string error;
    const Json parsed = Json::parse(text, error);
    if (error.empty())
        _values = parsed.object_items();
}

void Hask_UserDefault::flush() {
    // Until a key is given, changes wait for it rather than go under the empty key.
    if (!dirty || mainDataKey.empty())
        return;
    engine::store().setString(mainDataKey, Json(_values).dump());
    engine::store().flush();
    dirty = false;
}

// Marks the store dirty even when the new value equals the old one.
void Hask_UserDefault::set(Key key, Json value) {
    _values[key] = std::move(value);
    dirty = true;
}

bool Hask_UserDefault::getBoolForKey(Key key, bool fallback) {
    const Json& value = _values[key];
    return value.is_bool() ? value.bool_value() : fallback;
}

// A stored fraction is cut, so 2.9 reads as 2.
int Hask_UserDefault::getIntegerForKey(Key key, int fallback) {
    const Json& value = _values[key];
    return value.is_number() ? value.int_value() : fallback;
}

float Hask_UserDefault::getFloatForKey(Key key, float fallback) {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double Hask_UserDefault::getDoubleForKey(Key key, double fallback) {
    const Json& value = _values[key];
    return value.is_number() ? value.number_value() : fallback;
}

std::string Hask_UserDefault::getStringForKey(Key key, const std::string& fallback) {
    const Json& value = _values[key];
    return value.is_string() ? value.string_value() : fallback;
}

// The digits are joined without separators: three values at two digits each give six characters.
// Reading needs the same `digits`.
void Hask_UserDefault::setInt64ListForKey(Key key, const std::vector<int>& values, int digits) {
    std::string text;
    for (const int value : values)
        text += to64Str(value, digits);
    set(key, text);
}

void Hask_UserDefault::getInt64ListForKey(Key key, std::vector<int>& values, int digits) {
    const std::string& text = _values[key].string_value();
    const auto width = static_cast<size_t>(digits);
    // Testing `digits` first avoids a remainder by zero. A text of 7 characters at width 2 is
    // rejected whole, with nothing appended.
    if (digits <= 0 || text.size() % width != 0)
        return;
    for (size_t at = 0; at < text.size(); at += width)
        values.push_back(to64Int(text.substr(at, width)));
}

// Points are stored flat, as x, y, x, y. As integers they are cut towards zero, so (1.7, -2.5)
// becomes 1, -2.
void Hask_UserDefault::setVec2ListForKey(Key key, const std::vector<engine::Vec2>& points, bool asIntegers) {
    Json::array coordinates;
    for (const engine::Vec2& point : points)
        for (const double coordinate : {point.x, point.y})
            coordinates.emplace_back(asIntegers ? std::trunc(coordinate) : coordinate);
    set(key, coordinates);
}

void Hask_UserDefault::getVec2ListForKey(Key key, std::vector<engine::Vec2>& points) {
    const Json::array& coordinates = _values[key].array_items();
    // An odd count cannot be split into pairs, so nothing is appended. An element that is not a
    // number reads as 0.
    if (coordinates.size() % 2 != 0)
        return;
    for (size_t at = 0; at < coordinates.size(); at += 2)
        points.push_back({static_cast<float>(coordinates[at].number_value()),
                          static_cast<float>(coordinates[at + 1].number_value())});
}

void Hask_UserDefault::setIntArrayForKey(Key key, const std::vector<int>& values) {
    set(key, toArray(values));
}

void Hask_UserDefault::getIntArrayForKey(Key key, std::vector<int>& values) {
    // Without this check, the caller's list would be overwritten even when the key holds no array.
    if (_values[key].is_array())
        values = getIntArrayForKey(key);
}

std::vector<int> Hask_UserDefault::getIntArrayForKey(Key key) {
    return json2VecInt(_values[key]);
}

void Hask_UserDefault::setStringArrayForKey(Key key, const std::vector<std::string>& texts) {
    set(key, toArray(texts));
}

void Hask_UserDefault::getStringArrayForKey(Key key, std::vector<std::string>& texts) {
    if (_values[key].is_array())
        texts = getStringArrayForKey(key);
}

std::vector<std::string> Hask_UserDefault::getStringArrayForKey(Key key) {
    return json2VecString(_values[key]);
}

void Hask_UserDefault::setMultIntArrayForKey(Key key, const std::vector<std::vector<int>>& lists) {
    Json::array arrays;
    for (const std::vector<int>& list : lists)
        arrays.push_back(toArray(list));
    set(key, arrays);
}

void Hask_UserDefault::getMultIntArrayForKey(Key key, std::vector<std::vector<int>>& lists) {
    for (const Json& item : _values[key].array_items())
        lists.push_back(json2VecInt(item));
}

// Replaces all of `members`, unlike the integer map below, which merges.
void Hask_UserDefault::getMapForKey(Key key, Json::object& members) {
    if (const Json& value = _values[key]; value.is_object())
        members = value.object_items();
}

// JSON member names are texts, so the entry 3 -> 7 is stored as "3": 7.
void Hask_UserDefault::setMap_IntIntForKey(Key key, const std::map<int, int>& entries) {
    Json::object members;
    for (const auto& [number, value] : entries)
        members[std::to_string(number)] = value;
    setMapForKey(key, members);
}

void Hask_UserDefault::getMap_IntIntForKey(Key key, std::map<int, int>& entries) {
    // A name that does not begin with a number becomes key 0.
    for (const auto& [name, value] : json2MapInt(_values[key]))
        entries[std::atoi(name.c_str())] = value;
}

int Hask_UserDefault::to64Int(char digit) {
    // The leading `::` picks the free function; without it the member would call itself.
    return ::to64Int(digit);
}

int Hask_UserDefault::to64Int(const std::string& digits) {
    return ::to64Int(digits);
}

char Hask_UserDefault::to64Char(int digit) {
    return ::to64Char(digit);
}

std::string Hask_UserDefault::to64Str(int value, int digits) {
    return ::to64Str(value, digits);
}
