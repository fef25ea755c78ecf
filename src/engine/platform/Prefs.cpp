#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

using Value = std::variant<std::string, int32_t, float>;

constexpr const char* kKindString = "string";
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";

struct Store {
    bool open = false;
    bool inMemory = false;
    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::map<std::string, Value, std::less<>> values;
    // Rows the load could not read, kept as they lie so that a reader can still rescue their text; a
    // write or delete of the key replaces them.
    std::map<std::string, Prefs::StoredEntry, std::less<>> unread;
    // Keys changed since the last commit; the current value (or its absence) is in `values`.
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;
};

Store& S() {
    static Store store;
    return store;
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A key as the log may show it: keys can hold a player's GUID token, and a log line never carries more
// than its first 8 characters.
std::string KeyForLog(std::string_view key) {
    static constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    std::string out;
    size_t i = 0;
    while (i < key.size()) {
        bool guid = i + kShape.size() <= key.size();
        for (size_t k = 0; guid && k < kShape.size(); ++k)
            guid = kShape[k] == '-' ? key[i + k] == '-' : IsHex(key[i + k]);
        if (guid) {
            out.append(key.substr(i, 8));
            out += "...";
            i += kShape.size();
        } else {
            out += key[i++];
        }
    }
    return out;
}

// Owns a connection while Open validates it; closes it unless released.
class Connection {
  public:
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection() {
        if (db_) sqlite3_close_v2(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* Get() const { return db_; }
    sqlite3* Release() {
        auto* db = db_;
        db_ = nullptr;
        return db;
    }

  private:
    sqlite3* db_;
};

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK && stmt_; }
    int Step() { return rc_ = sqlite3_step(stmt_); }
    int Rc() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    std::string Text(int column) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw StartupError(fmt::format("Cannot use the preference store {}: {}; the file is left as it is",
                                   path.string(), reason));
}

// The SQLite header, read without going through SQLite, so that a file of another kind is named as such.
bool HasSqliteHeader(const std::filesystem::path& path) {
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

void CheckIntegrity(sqlite3* db, const std::filesystem::path& path) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.Ok()) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    std::string first;
    int rows = 0;
    while (check.Step() == SQLITE_ROW) {
        if (rows++ == 0) first = check.Text(0);
    }
    if (check.Rc() != SQLITE_DONE) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    if (rows != 1 || first != "ok") Refuse(path, fmt::format("it is damaged ({})", first));
}

// True when the database holds nothing yet; refuses any layout other than ours.
bool CheckLayout(sqlite3* db, const std::filesystem::path& path) {
    Statement schema(db, "SELECT type, name, tbl_name FROM sqlite_schema");
    if (!schema.Ok()) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    bool hasPrefs = false;
    while (schema.Step() == SQLITE_ROW) {
        std::string type = schema.Text(0), name = schema.Text(1), table = schema.Text(2);
        if (type == "table" && name == "prefs") {
            hasPrefs = true;
            continue;
        }
        // The primary key's own index, and the engine's internal tables (statistics), are part of ours.
        if (type == "index" && table == "prefs" && name.rfind("sqlite_autoindex_prefs", 0) == 0) continue;
        if (name.rfind("sqlite_", 0) == 0) continue;
        Refuse(path, fmt::format("it is not a preference store (it holds the {} \"{}\")", type, name));
    }
    if (schema.Rc() != SQLITE_DONE) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    if (!hasPrefs) {
        Statement any(db, "SELECT count(*) FROM sqlite_schema");
        if (any.Ok() && any.Step() == SQLITE_ROW && sqlite3_column_int(any.Get(), 0) == 0) return true;
        Refuse(path, "it is not a preference store (it has no table \"prefs\")");
    }

    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        int pk;
    };
    static const Column expected[] = {
        {"key", "TEXT", false, 1}, {"kind", "TEXT", true, 0}, {"value", "", false, 0}};
    Statement info(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')");
    if (!info.Ok()) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    size_t n = 0;
    bool matches = true;
    while (info.Step() == SQLITE_ROW) {
        if (n < std::size(expected)) {
            const auto& e = expected[n];
            matches = matches && info.Text(0) == e.name && info.Text(1) == e.type &&
                      (sqlite3_column_int(info.Get(), 2) != 0) == e.notNull &&
                      sqlite3_column_int(info.Get(), 3) == e.pk;
        }
        ++n;
    }
    if (!matches || n != std::size(expected))
        Refuse(path,
               "its table \"prefs\" is not laid out as (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    return false;
}

using UnreadRows = std::map<std::string, Prefs::StoredEntry, std::less<>>;

// An application id or user version set: some program has claimed the database, and it is not us.
bool MarkedByAnotherProgram(sqlite3* db) {
    for (const char* pragma : {"PRAGMA application_id", "PRAGMA user_version"}) {
        Statement mark(db, pragma);
        if (!mark.Ok() || mark.Step() != SQLITE_ROW || sqlite3_column_int64(mark.Get(), 0) != 0) return true;
    }
    return false;
}

void Load(sqlite3* db, const std::filesystem::path& path, std::map<std::string, Value, std::less<>>& out,
          UnreadRows& unread) {
    Statement rows(db, "SELECT key, kind, value FROM prefs");
    if (!rows.Ok()) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
    while (rows.Step() == SQLITE_ROW) {
        auto* st = rows.Get();
        if (sqlite3_column_type(st, 0) == SQLITE_NULL) continue;
        std::string key = rows.Text(0), kind = rows.Text(1);
        int type = sqlite3_column_type(st, 2);
        if (kind == kKindString && type != SQLITE_NULL) {
            out[key] = rows.Text(2);
        } else if (kind == kKindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                out[key] = static_cast<int32_t>(v);
            } else {
                unread[key] = {kind, rows.Text(2)};
                Debug::LogWarning(
                    fmt::format("Prefs: entry \"{}\" holds an int outside 32 bits; ignored", KeyForLog(key)));
            }
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            out[key] = static_cast<float>(sqlite3_column_double(st, 2));
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            out[key] = std::numeric_limits<float>::quiet_NaN();
        } else {
            unread[key] = {kind, rows.Text(2)};
            Debug::LogWarning(fmt::format("Prefs: entry \"{}\" of kind \"{}\" has no readable value; ignored",
                                          KeyForLog(key), kind));
        }
    }
    if (rows.Rc() != SQLITE_DONE) Refuse(path, fmt::format("it cannot be read ({})", sqlite3_errmsg(db)));
}

void MarkDirty(std::string_view key) {
    auto& s = S();
    if (s.dirty.find(key) == s.dirty.end()) s.dirty.emplace(key);
}

template <typename T>
void Set(std::string_view key, T value) {
    auto& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end())
        s.values.emplace(std::string(key), Value(std::move(value)));
    else
        it->second = Value(std::move(value));
    if (auto u = s.unread.find(key); u != s.unread.end()) s.unread.erase(u);
    MarkDirty(key);
}

template <typename T>
const T* Find(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool BindAndStep(sqlite3_stmt* stmt, const std::string& key, const Value* value) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
        if (auto* s = std::get_if<std::string>(value)) {
            sqlite3_bind_text(stmt, 2, kKindString, -1, SQLITE_STATIC);
            sqlite3_bind_text64(stmt, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (auto* i = std::get_if<int32_t>(value)) {
            sqlite3_bind_text(stmt, 2, kKindInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(stmt, 3, *i);
        } else {
            // A float widens to double exactly and narrows back to the same float.
            sqlite3_bind_text(stmt, 2, kKindFloat, -1, SQLITE_STATIC);
            sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(*value)));
        }
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace

void Prefs::Open(const std::filesystem::path& dataDir) {
    Close();
    auto path = dataDir / kFileName;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    bool exists = std::filesystem::exists(status);
    if (exists && !std::filesystem::is_regular_file(status)) Refuse(path, "it is not a file");
    // Only a missing or empty file becomes a new store; any other file must already be one.
    bool fresh = !exists || std::filesystem::file_size(path, ec) == 0;
    if (!fresh && !HasSqliteHeader(path)) Refuse(path, "it is not an SQLite database");

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection conn(raw);
    if (rc != SQLITE_OK)
        throw StartupError(fmt::format("Cannot open the preference store {}: {}", path.string(),
                                       raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    sqlite3* db = conn.Get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    auto cannot = [&](std::string_view what) {
        return StartupError(
            fmt::format("Cannot {} the preference store {}: {}", what, path.string(), sqlite3_errmsg(db)));
    };

    // Only reads until the file is known to be ours, so that a foreign file stays as it was.
    CheckIntegrity(db, path);
    // In WAL mode NORMAL syncs at checkpoints only: a commit is on the file once COMMIT returns, so it
    // survives the process being killed, and a crash leaves the last commit whole; only a power loss may
    // take back the latest commits. A commit costs no disk flush then, which the saves after every wave
    // and every purchase would otherwise wait for. (A setting of the connection, set outside the
    // transaction below, as SQLite asks.)
    if (!Exec(db, "PRAGMA synchronous=NORMAL")) throw cannot("open");
    // Another start on the same folder may be setting the store up at this moment: the layout check and
    // the table's creation are one write transaction, so the later start waits for the first one's
    // table (busy timeout) and finds it, rather than failing to create it a second time.
    if (!Exec(db, "BEGIN IMMEDIATE")) throw cannot("open");
    bool empty = CheckLayout(db, path);
    // A first start killed before its table was committed leaves an SQLite file with nothing in it (or
    // one that SQLite has just rolled back to nothing): that is ours to set up. An empty database that
    // another program has marked as its own stays refused.
    if (empty && !fresh && MarkedByAnotherProgram(db))
        Refuse(path, "it is not a preference store (it has no table \"prefs\")");

    // The table comes before the switch to WAL, so no crash can leave a store without its table.
    if (empty && !Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)"))
        throw cannot("create");
    if (!Exec(db, "COMMIT")) throw cannot("create");
    // WAL: readers of the file (the sqlite3 tool) see whole commits, and a kill between writes loses none.
    {
        Statement wal(db, "PRAGMA journal_mode=WAL");
        if (!wal.Ok() || wal.Step() != SQLITE_ROW) throw cannot("open");
    }

    std::map<std::string, Value, std::less<>> values;
    UnreadRows unread;
    Load(db, path, values, unread);

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK) {
        auto error = cannot("open");
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        throw error;
    }

    auto& s = S();
    s.db = conn.Release();
    s.upsert = upsert;
    s.erase = erase;
    s.path = path;
    s.values = std::move(values);
    s.unread = std::move(unread);
    s.open = true;
    s.inMemory = false;
}

void Prefs::OpenInMemory() {
    Close();
    S().open = true;
    S().inMemory = true;
}

void Prefs::Close() {
    auto& s = S();
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.erase);
    if (s.db) sqlite3_close_v2(s.db);
    s = Store{};
}

bool Prefs::IsOpen() {
    return S().open;
}
bool Prefs::IsInMemory() {
    return S().open && S().inMemory;
}
std::filesystem::path Prefs::FilePath() {
    return S().path;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Prefs::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* v = Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::optional<Prefs::StoredEntry> Prefs::GetStoredEntry(std::string_view key) {
    auto& s = S();
    if (auto it = s.values.find(key); it != s.values.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) return StoredEntry{kKindString, *text};
        if (auto* i = std::get_if<int32_t>(&it->second)) return StoredEntry{kKindInt, std::to_string(*i)};
        return StoredEntry{kKindFloat, fmt::format("{}", std::get<float>(it->second))};
    }
    if (auto it = s.unread.find(key); it != s.unread.end()) return it->second;
    return std::nullopt;
}

bool Prefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    auto u = s.unread.find(key);
    if (it == s.values.end() && u == s.unread.end()) return;
    if (it != s.values.end()) s.values.erase(it);
    if (u != s.unread.end()) s.unread.erase(u);
    MarkDirty(key);
}

void Prefs::DeleteAll() {
    auto& s = S();
    s.values.clear();
    s.unread.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool Prefs::Save() {
    auto& s = S();
    if (!s.open) {
        Debug::LogError("Prefs.Save: no preference store is open; nothing was written");
        return false;
    }
    if (s.inMemory || (s.dirty.empty() && !s.clearAll)) {
        s.dirty.clear();
        s.clearAll = false;
        return true;
    }
    auto fail = [&](std::string_view step) {
        Debug::LogError(fmt::format("Prefs.Save: {} failed for {}: {}; the changes stay pending", step,
                                    s.path.string(), sqlite3_errmsg(s.db)));
        Exec(s.db, "ROLLBACK");
        return false;
    };
    if (!Exec(s.db, "BEGIN IMMEDIATE")) return fail("begin");
    if (s.clearAll && !Exec(s.db, "DELETE FROM prefs")) return fail("delete all");
    for (const auto& key : s.dirty) {
        auto it = s.values.find(key);
        bool ok = it != s.values.end() ? BindAndStep(s.upsert, key, &it->second)
                                       : BindAndStep(s.erase, key, nullptr);
        if (!ok) return fail("write");
    }
    if (!Exec(s.db, "COMMIT")) return fail("commit");
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

bool Prefs::HasPendingChanges() {
    return !S().dirty.empty() || S().clearAll;
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    keys.reserve(S().values.size());
    for (const auto& [key, _] : S().values) keys.push_back(key);
    return keys;
}

}  // namespace engine
