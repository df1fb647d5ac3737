#include "engine/store/Store.h"

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using json11::Json;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A database whose tables are not the store's: damaged as far as the store is concerned.
constexpr int kNotTheStore = SQLITE_NOTADB | (0x80 << 8);

// An exclusive lock spares the write-ahead log its shared-memory file, which a full disk could not provide.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
constexpr const char* kCreateTable = "CREATE TABLE entries (key TEXT PRIMARY KEY, is_flag INTEGER, value)";
constexpr const char* kSelectAll = "SELECT key, is_flag, value FROM entries";
// Named columns, and a row that is updated rather than replaced, so that a later version's own columns keep their
// values.
constexpr const char* kWrite = "INSERT INTO entries (key, is_flag, value) VALUES (?, ?, ?) ON CONFLICT (key) DO UPDATE "
                               "SET is_flag = excluded.is_flag, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?";
/// The files that a store is made of: its write-ahead log, the journal of a change of mode, and the main file.
constexpr const char* kParts[] = {"-wal", "-journal", ""};
constexpr const char* kSideParts[] = {"-wal", "-journal"};

/// Where a process finds the files that its descriptors stand for.
constexpr std::string_view kDescriptors = "/proc/self/fd/";
constexpr const char* kThroughFolder = "store-through-folder";

sqlite3_vfs* systemFiles() {
    return sqlite3_vfs_find(nullptr);
}

/// Takes a name through a folder's descriptor as it is, since resolving its links would give back the long path. As
/// the library's own way does, it reports a link in the last place, which a store opened without following links
/// refuses.
int nameThroughFolder(sqlite3_vfs*, const char* name, int room, char* fullName) {
    if (!std::string_view(name).starts_with(kDescriptors))
        return systemFiles()->xFullPathname(systemFiles(), name, room, fullName);
    if (std::strlen(name) >= static_cast<std::size_t>(room))
        return SQLITE_CANTOPEN;
    std::strcpy(fullName, name);
    struct stat info {};
    return lstat(name, &info) == 0 && S_ISLNK(info.st_mode) ? SQLITE_OK_SYMLINK : SQLITE_OK;
}

/// The library's own way of opening files, but for the names that lead through a folder's descriptor.
const char* throughFolder() {
    static const bool registered = [] {
        static sqlite3_vfs files = *systemFiles();
        files.zName = kThroughFolder;
        files.pNext = nullptr;
        files.xFullPathname = nameThroughFolder;
        return sqlite3_vfs_register(&files, 0) == SQLITE_OK;
    }();
    return registered ? kThroughFolder : nullptr;
}

/// The name under which the store's library opens a file. The library takes a path of some 500 bytes at most once
/// it has resolved its links, with room for the suffix of the journal; a file whose path is longer is reached through
/// a descriptor of its folder, which lasts as long as the name.
class LibraryPath {
public:
    explicit LibraryPath(const std::string& path) : _name(path) {
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        char* resolved = realpath(folder.empty() ? "." : folder.c_str(), nullptr);
        // A folder that is missing or cannot be looked into is for the library to report.
        const bool takesIt = resolved ? std::strlen(resolved) + 1 + path.size() - folder.size() +
                                                std::strlen("-journal") <=
                                            static_cast<std::size_t>(systemFiles()->mxPathname)
                                      : errno != ENAMETOOLONG;
        std::free(resolved);
        if (takesIt)
            return;
        _folder = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const char* files = throughFolder();
        if (_folder < 0 || !files) {
            _fits = false;
            return;
        }
        _name = std::string(kDescriptors) + std::to_string(_folder) + "/" + path.substr(folder.size());
        _files = files;
    }
    LibraryPath(const LibraryPath&) = delete;
    LibraryPath& operator=(const LibraryPath&) = delete;
    ~LibraryPath() {
        if (_folder >= 0)
            ::close(_folder);
    }

    const std::string& name() const { return _name; }
    /// Null for the library's own.
    const char* files() const { return _files; }
    /// False when the path is too long for the library and its folder cannot be reached otherwise.
    bool fits() const { return _fits; }
    /// Hands over the folder's descriptor, which must stay open as long as the library uses the file.
    int release() { return std::exchange(_folder, -1); }

private:
    std::string _name;
    const char* _files = nullptr;
    int _folder = -1;
    bool _fits = true;
};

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
    const Statement statement = prepare(database, value.is_null() ? kDelete : kWrite);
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
    const int primary = status & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

/// Whether something other than a regular file lies at the path: a link, which the store would write through, or a
/// pipe or a device, which could keep it waiting.
bool isOdd(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool isThere(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

/// Moves the parts of a store to a name that is still free, links as links; or only the part `alone` when one is named.
bool setAside(const std::string& path, const char* why, std::string_view alone = {}) {
    std::string target = path + ".damaged";
    for (int number = 2; std::ranges::any_of(kParts, [&](const char* part) { return isThere(target + part); });
         ++number)
        target = path + ".damaged" + std::to_string(number);
    for (const std::string part : kParts) {
        if (!alone.empty() && part != alone)
            continue;
        // A log or a journal is often absent; the main file is not.
        if (std::rename((path + part).c_str(), (target + part).c_str()) != 0 && (errno != ENOENT || part.empty()))
            return false;
    }
    const std::string part(alone);
    logError("the store %s %s; it was set aside as %s", (path + part).c_str(), why, (target + part).c_str());
    return true;
}

/// The store's own table, with at least the columns that the game writes and one row per key; or an error.
int checkTable(sqlite3* database, bool& found) {
    const Statement columns = prepare(database, "SELECT name, pk FROM pragma_table_info('entries')");
    if (!columns)
        return sqlite3_errcode(database);
    std::set<std::string> needed{"key", "is_flag", "value"};
    bool keyed = false;
    int step = SQLITE_OK;
    found = false;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string name = textAt(columns.get(), 0);
        found = true;
        needed.erase(name);
        keyed = keyed || (name == "key" && sqlite3_column_int(columns.get(), 1) == 1);
    }
    if (step != SQLITE_DONE)
        return step;
    return !found || (needed.empty() && keyed) ? SQLITE_OK : kNotTheStore;
}

/// Whether the database holds anything at all: a table, an index or a view.
int countObjects(sqlite3* database, int& count) {
    const Statement objects = prepare(database, "SELECT count(*) FROM sqlite_schema");
    if (!objects)
        return sqlite3_errcode(database);
    const int step = sqlite3_step(objects.get());
    count = sqlite3_column_int(objects.get(), 0);
    return step == SQLITE_ROW ? SQLITE_OK : step;
}

/// Whether the pages that the main file and its log hold fit together, as those of one database do.
int checkPages(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check");
    if (!check)
        return sqlite3_errcode(database);
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW)
        return step;
    return textAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// The main file read alone, as a copy without its log would be: a file that is taken to be unchangeable.
sqlite3* openMainFileAlone(const LibraryPath& path) {
    std::string uri = "file:";
    for (const char character : path.name())
        uri += character == '%' || character == '?' || character == '#' ? percentEncode({&character, 1})
                                                                        : std::string(1, character);
    uri += "?immutable=1";
    sqlite3* database = nullptr;
    sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                    path.files());
    return database;
}

/// How many values the main file holds when it is read without its log.
int valuesInMainFile(const std::string& path) {
    const LibraryPath name(path);
    sqlite3* database = openMainFileAlone(name);
    int count = 0;
    // A connection with a statement still open would not close.
    if (const Statement rows = prepare(database, "SELECT count(*) FROM entries");
        rows && sqlite3_step(rows.get()) == SQLITE_ROW)
        count = sqlite3_column_int(rows.get(), 0);
    sqlite3_close(database);
    return count;
}

/// Whether the main file without its log holds the store's table, with pages that fit together.
bool isTheStoreAlone(const std::string& path) {
    const LibraryPath name(path);
    sqlite3* database = openMainFileAlone(name);
    bool hasTable = false;
    const bool whole = checkTable(database, hasTable) == SQLITE_OK && hasTable && checkPages(database) == SQLITE_OK;
    sqlite3_close(database);
    return whole;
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
    // A log that is not a regular file is left out, as it would be set aside.
    if (!error && isThere(path + "-wal") && !isOdd(path + "-wal"))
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
    close();
    // An odd main file takes its log and journal with it; an odd log or journal alone leaves the main file, which
    // holds all that it can. One that cannot be moved is not opened either: the store could wait on it for ever.
    bool stuck = isOdd(path) && !setAside(path, "is not a regular file");
    for (const char* part : kSideParts)
        stuck = (isOdd(path + part) && !setAside(path, "is not a regular file", part)) || stuck;

    int status = stuck ? SQLITE_CANTOPEN : load(path);
    // A log or a journal that does not fit a main file which is whole by itself costs only itself: it may be another
    // database's, or a later one beside a main file restored from a backup.
    if (isDamage(status) && std::ranges::any_of(kSideParts, [&](const char* part) { return isThere(path + part); }) &&
        isTheStoreAlone(path)) {
        close();
        const bool setApart = std::ranges::all_of(kSideParts, [&](const char* part) {
            return !isThere(path + part) || setAside(path, "does not fit its main file, whose values are kept", part);
        });
        if (setApart)
            status = load(path);
    }
    if (isDamage(status)) {
        close();
        // A log of another database or of another copy of this one turns the pair into something the game never
        // wrote; kept as it is, the next checkpoint would make that permanent.
        if (setAside(path, status == kNotTheStore ? "does not hold the game's table" : "is damaged"))
            status = load(path);
    }
    if (status != SQLITE_OK) {
        logError("cannot use the store %s: %s; nothing will be saved", path.c_str(),
                 stuck ? "one of its files is not a regular file and cannot be set aside" : sqlite3_errstr(status));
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
    struct stat log {};
    const bool hasLog = lstat((path + "-wal").c_str(), &log) == 0 && log.st_size > 0;
    LibraryPath name(path);
    int status = sqlite3_open_v2(name.name().c_str(), &_database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, name.files());
    _folder = name.release();
    // Until the files are known to be the store's, closing must not move the log into the main file.
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (status == SQLITE_OK)
        status = execute(_database, kSetUp);

    // Reading the schema applies the log. Only a store that holds nothing yet is given a new table: anything else
    // without one is not the game's.
    bool hasTable = false;
    int objects = 0;
    if (const int checked = checkTable(_database, hasTable); checked != SQLITE_OK)
        return checked == kNotTheStore || status == SQLITE_OK ? checked : status;
    if (!hasTable) {
        if (const int counted = countObjects(_database, objects); counted != SQLITE_OK)
            return status != SQLITE_OK ? status : counted;
        if (objects > 0)
            return kNotTheStore;
        if (status == SQLITE_OK)
            status = execute(_database, kCreateTable);
    }

    // A store that cannot be written to may still be readable.
    const Statement rows = prepare(_database, kSelectAll);
    if (!rows)
        return status != SQLITE_OK ? status : sqlite3_errcode(_database);
    int step = SQLITE_OK;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        _values[textAt(rows.get(), 0)] = valueOf(rows.get());
    if (step != SQLITE_DONE)
        return step;
    // A later log beside a main file restored from a backup lays its pages over others that they never belonged with.
    if (hasLog)
        if (const int checked = checkPages(_database); checked != SQLITE_OK)
            return checked;
    // The game never removes every value, so a log that would is not this store's: it may be a copy's, left beside a
    // main file restored from a backup.
    if (_values.empty() && hasLog && valuesInMainFile(path) > 0)
        return kNotTheStore;
    sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return status;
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
    if (const int folder = std::exchange(_folder, -1); folder >= 0)
        ::close(folder);
}

bool Store::canReach(const std::string& path) {
    return LibraryPath(path).fits();
}

Store& store() {
    static auto& instance = *new Store;
    return instance;
}

} // namespace engine
