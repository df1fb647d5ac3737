#pragma once

#include "engine/core/Json.h"

#include <set>

struct sqlite3;

namespace engine {

/// The key-value store. Values are read from memory, and reach the disk together: on `flush`, and at the end of
/// each frame. A key that is absent or holds another kind of value reads as the fallback.
class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// A damaged file is set aside and a new one begun, and so is one that together with its log holds no table of the
    /// game's or pages that do not fit together, or a link, a pipe or a device in place of the file, its log or its
    /// journal. A log or a journal that does not fit a main file which is whole by itself is set aside alone. Without a
    /// usable file, values last for this run only; those of a file that can be read but not written are read all the
    /// same.
    void open(const std::string& path);
    /// Whether values reach the disk.
    bool isSaving() const { return _database != nullptr; }
    /// Whether a store can be opened at that path at all: false only when it is longer than the system takes.
    static bool canReach(const std::string& path);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setDouble(const std::string& key, double value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    bool has(const std::string& key) const { return _values.contains(key); }
    void remove(const std::string& key) { set(key, nullptr); }

    /// A flag, a number or a text; null stands for an absent key.
    json11::Json get(const std::string& key) const;
    void set(const std::string& key, json11::Json value);

    /// Writes every change or none. After a failure, which is logged, the changes wait for the next try.
    bool flush();
    /// Flushes, then moves what the write-ahead log holds into the main file and empties the log, so that the main
    /// file alone holds every value. For the moments after which the process may end: the background and the exit.
    bool checkpoint();

private:
    int load(const std::string& path);
    void readCopy(const std::string& path);
    bool writeChanges();
    void close();

    sqlite3* _database = nullptr;
    /// The descriptor of the folder through which a file of too long a path is reached, or -1.
    int _folder = -1;
    json11::Json::object _values;
    std::set<std::string> _changed;
    bool _failing = false;
};

Store& store();

} // namespace engine
