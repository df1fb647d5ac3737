// A typed key-value store that keeps all of its values as one JSON object under one key of the engine's store.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <map>
#include <string>
#include <vector>

/// Setters change memory only, until `flush`. A getter whose key holds another type gives its default or leaves its
/// output alone, and one whose key is absent adds that key with a null value.
class Hask_UserDefault {
public:
    using Key = const std::string&;

    /// Writes what is pending under the old key, then loads the new one. Values stay when it has nothing stored.
    void setMainDataKey(Key key, bool encrypt);
    /// The flag is only remembered: the stored text is plain either way.
    void setDataEncrypt(bool encrypt);
    void readJsonData();
    /// Does nothing before a main key is set; what is pending then goes under that key.
    void flush();

    bool getBoolForKey(Key key, bool fallback = false);
    int getIntegerForKey(Key key, int fallback = 0);
    float getFloatForKey(Key key, float fallback = 0);
    double getDoubleForKey(Key key, double fallback = 0);
    std::string getStringForKey(Key key, const std::string& fallback = {});

    void setBoolForKey(Key key, bool value) { set(key, value); }
    void setIntegerForKey(Key key, int value) { set(key, value); }
    void setFloatForKey(Key key, float value) { set(key, static_cast<double>(value)); }
    void setDoubleForKey(Key key, double value) { set(key, value); }
    void setStringForKey(Key key, const std::string& value) { set(key, value); }

    /// One text, in which each value takes `digits` radix-64 digits.
    void setInt64ListForKey(Key key, const std::vector<int>& values, int digits);
    /// Appends to `values`.
    void getInt64ListForKey(Key key, std::vector<int>& values, int digits);

    void setVec2ListForKey(Key key, const std::vector<engine::Vec2>& points, bool asIntegers);
    /// Appends to `points`.
    void getVec2ListForKey(Key key, std::vector<engine::Vec2>& points);

    void setIntArrayForKey(Key key, const std::vector<int>& values);
    void getIntArrayForKey(Key key, std::vector<int>& values);
    std::vector<int> getIntArrayForKey(Key key);

    void setStringArrayForKey(Key key, const std::vector<std::string>& texts);
    void getStringArrayForKey(Key key, std::vector<std::string>& texts);
    std::vector<std::string> getStringArrayForKey(Key key);

    void setMultIntArrayForKey(Key key, const std::vector<std::vector<int>>& lists);
    /// Appends to `lists`.
    void getMultIntArrayForKey(Key key, std::vector<std::vector<int>>& lists);

    void setMapForKey(Key key, const json11::Json::object& members) { set(key, members); }
    void getMapForKey(Key key, json11::Json::object& members);

    void setMap_IntIntForKey(Key key, const std::map<int, int>& entries);
    /// Entries that the stored map does not name stay.
    void getMap_IntIntForKey(Key key, std::map<int, int>& entries);

    static int to64Int(char digit);
    static int to64Int(const std::string& digits);
    static char to64Char(int digit);
    static std::string to64Str(int value, int digits);

    /// The engine's store held nothing under the main data key when it was last read.
    bool noSavedData = false;
    std::string mainDataKey;
    bool dataEncrypt = false;
    bool dirty = false;

private:
    void set(Key key, json11::Json value);

    json11::Json::object _values;
};
