/*
 * Counts SQLite commits on the connections opened after Install, lets one observer refuse each of
 * them, and reads the save document back from the preference store. Install registers an
 * auto-extension, SQLite runs it for each new connection, it sets the commit hook, and the hook
 * asks the observer; so Install has to come before the store is opened. ReadStoredDocument stops
 * at the first step that fails and names it.
 */
#include "Reload.h"

#include <sqlite3.h>

#include <utility>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"

namespace econ {

namespace {

std::function<bool()>& Observer() {
    static std::function<bool()> observer;
    return observer;
}

int64_t g_commits = 0;
bool g_inObserver = false;

int OnCommit(void*) {
    // Counted before the observer is asked, so refused commits are in Count too.
    ++g_commits;
    // The observer reads the store's memory only; a nested commit cannot happen, but stay safe.
    if (g_inObserver || !Observer()) return 0;
    g_inObserver = true;
    const bool refuse = Observer()();
    g_inObserver = false;
    return refuse ? 1 : 0;
}

int OnConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, &OnCommit, nullptr);
    return SQLITE_OK;
}

}  // namespace

void CommitWatch::Install() {
    static const bool installed = [] {
        // SQLite's entry-point type is a bare function pointer; the real signature is the one above.
        return sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnConnection)) == SQLITE_OK;
    }();
    (void)installed;
}

void CommitWatch::SetObserver(std::function<bool()> beforeCommit) {
    Observer() = std::move(beforeCommit);
}

void CommitWatch::ClearObserver() {
    // An empty function makes OnCommit let each commit through.
    Observer() = nullptr;
}

int64_t CommitWatch::Count() {
    return g_commits;
}

StoredRead ReadStoredDocument(EnterLobbyData& doc) {
    StoredRead out;
    GameManager* gm = GameManager::Instance();
    if (!gm || !engine::Prefs::IsOpen()) {
        out.problem = "no store open";
        return out;
    }
    const std::string key = gm->ConvertKey(GameManager::EnterLobbyKey);
    if (key.empty()) {
        out.problem = "no player key";
        return out;
    }
    out.text = engine::Prefs::GetString(key);
    if (out.text.empty()) {
        out.problem = "no stored document";
        return out;
    }
    std::string error;
    SaveJson::ReadLog log;
    if (!SaveJson::Read(out.text, doc, error, &log)) {
        out.problem = "does not parse (" + error + ")";
        return out;
    }
    // A text that parses may still have logged problems; only the first is quoted.
    if (!log.problems.empty()) {
        out.problem = "reads with problems (" + log.problems.front() + ")";
        return out;
    }
    // Compares the whole text, so a field that the reader drops or the writer formats differently
    // is caught.
    if (SaveJson::Write(doc) != out.text) {
        out.problem = "does not read back as itself";
        return out;
    }
    out.ok = true;
    return out;
}

std::string WriteDocument(const EnterLobbyData& doc) {
    return SaveJson::Write(doc);
}

}  // namespace econ
