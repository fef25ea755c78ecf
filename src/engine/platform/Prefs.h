#pragma once
// The key-value preference store: string, 32-bit int and 32-bit float entries, one type per key.
// Writes are visible at once and held in memory; Save() commits every pending change to the file
// "prefs.db" in the data folder in one SQLite transaction, so the file always holds a whole committed
// state. The file has one table, prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value), kind being
// "string", "int" or "float", readable with the sqlite3 tool.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataDir.h"

namespace engine {

class Prefs {
  public:
    static constexpr const char* kFileName = "prefs.db";

    // Opens (or creates) dataDir/prefs.db and loads it. Throws StartupError when the database cannot
    // be opened or created, or when the file is not a preference store of ours or is damaged; such a
    // file is left exactly as it was. A store with nothing in it yet (a zero-length file, or an SQLite
    // file without tables and without another program's marks, as a first start killed early leaves
    // it) is set up as a new one.
    static void Open(const std::filesystem::path& dataDir);
    // A store without a file, for tests: Save() commits nothing and reports success.
    static void OpenInMemory();
    // Drops the store and every unsaved change (tests reset with it); Save() first to keep them.
    static void Close();
    static bool IsOpen();
    static bool IsInMemory();
    // The open database file; empty when in memory or closed.
    static std::filesystem::path FilePath();

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    // A missing key, or a key that holds another type, gives the caller's default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    // An entry as it lies in the store: its kind and its value as text ("7", "0.5" for the number
    // kinds). It also finds a row the load could not read (another kind, or a value that does not fit
    // its kind), which the getters and HasKey do not see; a reader that must not lose a value stored
    // under the wrong kind asks for it here. Nothing when the key has no row.
    struct StoredEntry {
        std::string kind;
        std::string text;
    };
    static std::optional<StoredEntry> GetStoredEntry(std::string_view key);

    static bool HasKey(std::string_view key);
    // Also removes a row the load could not read.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits every change since the last successful Save in one transaction. On failure the error is
    // logged, storage keeps its previous state, the changes stay pending and false is returned.
    static bool Save();
    // Whether changes are waiting for Save().
    static bool HasPendingChanges();
    // Every key in key order (developer tools and tests).
    static std::vector<std::string> Keys();
};

}  // namespace engine
