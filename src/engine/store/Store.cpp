#include "engine/store/Store.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

using json11::Json;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// An exclusive lock spares the write-ahead log its shared-memory file, which a full disk could not provide.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, is_flag INTEGER, value)";
constexpr const char* kSelectAll = "SELECT key, is_flag, value FROM entries";

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Json valueOf(sqlite3_stmt* row) {
    if (sqlite3_column_int(row, 1) != 0)
        return sqlite3_column_int(row, 2) != 0;
    switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(row, 2);
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, 2);
    default:
        return textAt(row, 2);
    }
}

void bindText(sqlite3_stmt* statement, int parameter, const std::string& text) {
    sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool writeEntry(sqlite3* database, const std::string& key, const Json& value) {
    const Statement statement = prepare(database, value.is_null() ? "DELETE FROM entries WHERE key = ?"
                                                                  : "REPLACE INTO entries VALUES (?, ?, ?)");
    if (!statement)
        return false;
    bindText(statement.get(), 1, key);
    if (!value.is_null())
        sqlite3_bind_int(statement.get(), 2, value.is_bool());
    if (value.is_bool())
        sqlite3_bind_int(statement.get(), 3, value.bool_value());
    else if (value.is_integer())
        sqlite3_bind_int64(statement.get(), 3, value.int64_value());
    else if (value.is_number())
        sqlite3_bind_double(statement.get(), 3, value.number_value());
    else if (value.is_string())
        bindText(statement.get(), 3, value.string_value());
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool isDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

/// Moves the file and its log to a name that is still free.
bool setAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string target = path + ".damaged";
    for (int number = 2; fs::exists(target, error); ++number)
        target = path + ".damaged" + std::to_string(number);
    fs::rename(path + "-wal", target + "-wal", error);
    fs::rename(path, target, error);
    if (!error)
        logError("the store %s is damaged; it was set aside as %s", path.c_str(), target.c_str());
    return !error;
}

/// Copies the file and its log to a private folder; gives the copy's path, or nothing.
std::string privateCopy(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "store-XXXXXX").string();
    if (error || !mkdtemp(folder.data()))
        return {};
    const std::string copy = folder + "/" + fs::path(path).filename().string();
    fs::copy_file(path, copy, error);
    if (!error && fs::exists(path + "-wal"))
        fs::copy_file(path + "-wal", copy + "-wal", error);
    if (error) {
        fs::remove_all(folder, error);
        return {};
    }
    return copy;
}

} // namespace

Store::~Store() {
    close();
}

void Store::open(const std::string& path) {
    int status = load(path);
    if (isDamage(status)) {
        close();
        if (setAside(path))
            status = load(path);
    }
    if (status != SQLITE_OK) {
        logError("cannot use the store %s: %s; nothing will be saved", path.c_str(), sqlite3_errstr(status));
        close();
        readCopy(path);
    }
}

void Store::readCopy(const std::string& path) {
    // Its log can be read only where it can be written, for instance when the folder is read-only.
    const std::string copy = privateCopy(path);
    if (copy.empty())
        return;
    if (load(copy) == SQLITE_OK)
        logInfo("read the store %s from a copy, for this run only", path.c_str());
    else
        _values.clear();
    close();
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(copy).parent_path(), error);
}

bool Store::getBool(const std::string& key, bool fallback) const {
    const Json value = get(key);
    return value.is_bool() ? value.bool_value() : fallback;
}

int Store::getInt(const std::string& key, int fallback) const {
    const Json value = get(key);
    return value.is_number() ? value.int_value() : fallback;
}

float Store::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(const std::string& key, double fallback) const {
    const Json value = get(key);
    return value.is_number() ? value.number_value() : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const Json value = get(key);
    return value.is_string() ? value.string_value() : fallback;
}

Json Store::get(const std::string& key) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? entry->second : Json();
}

void Store::set(const std::string& key, Json value) {
    if (get(key) == value)
        return;
    if (value.is_null())
        _values.erase(key);
    else
        _values[key] = std::move(value);
    _changed.insert(key);
}

bool Store::flush() {
    if (_changed.empty())
        return true;
    if (!_database)
        return false;
    if (writeChanges()) {
        _changed.clear();
        _failing = false;
        return true;
    }
    // Every frame tries again; one line is enough.
    if (!std::exchange(_failing, true))
        logError("cannot save to the store: %s", sqlite3_errmsg(_database));
    execute(_database, "ROLLBACK");
    return false;
}

bool Store::checkpoint() {
    if (!flush() || !_database)
        return false;
    if (sqlite3_wal_checkpoint_v2(_database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
        return true;
    logError("cannot move the store's log into its main file: %s", sqlite3_errmsg(_database));
    return false;
}

int Store::load(const std::string& path) {
    close();
    _values.clear();
    _changed.clear();
    int status = sqlite3_open(path.c_str(), &_database);
    if (status == SQLITE_OK)
        status = execute(_database, kSetUp);

    // A store that cannot be written to may still be readable.
    const Statement rows = prepare(_database, kSelectAll);
    if (!rows)
        return status != SQLITE_OK ? status : sqlite3_errcode(_database);
    int step = SQLITE_OK;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        _values[textAt(rows.get(), 0)] = valueOf(rows.get());
    return step == SQLITE_DONE ? status : step;
}

bool Store::writeChanges() {
    if (execute(_database, "BEGIN") != SQLITE_OK)
        return false;
    for (const std::string& key : _changed)
        if (!writeEntry(_database, key, get(key)))
            return false;
    return execute(_database, "COMMIT") == SQLITE_OK;
}

void Store::close() {
    sqlite3_close(std::exchange(_database, nullptr));
}

Store& store() {
    static auto& instance = *new Store;
    return instance;
}

} // namespace engine
