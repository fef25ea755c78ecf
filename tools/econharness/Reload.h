#pragma once
// What the harness sees of the preference store's commits, through SQLite's commit hook on every
// connection the process opens: each write of the save document is read back at its commit, and a
// crash "after the k-th commit" keeps the files as they stood at that commit while every later commit
// fails (the rest of the action runs, and is dropped with the whole state afterwards).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Invariants.h"

namespace econ {

class CommitWatch {
  public:
    // Installs the hook for every later connection (once per process).
    static void Install();

    // Called at each commit, before it lands; true refuses it (the commit rolls back).
    static void SetObserver(std::function<bool()> beforeCommit);
    static void ClearObserver();
    // Commits seen since the process started.
    static int64_t Count();
};

// The stored document read with the document's reader alone (no load-time steps): the text under the
// document's key, parsed and written again; the problem when it does not parse or does not read back
// as itself. `doc` receives what was read.
struct StoredRead {
    bool ok = false;
    std::string text;
    std::string problem;
};
StoredRead ReadStoredDocument(EnterLobbyData& doc);

// The document's text as the game would write it now.
std::string WriteDocument(const EnterLobbyData& doc);

}  // namespace econ
