/*
 * Reads every sheet into one TableManager and keeps it in a single process-wide state, so that all
 * callers of Instance get the same object. The first Instance call asks AssetDirectory for the
 * folder and lets Load fill a new object sheet by sheet; success is cached, and failure is
 * remembered together with its message. The setters and ResetInstance change that same state and
 * so decide whether the next Instance call loads again. Loading does not prepare the lookups:
 * OnOptimize has to be called on the loaded object afterwards.
 */
#include "data/tables/TableManager.h"

#include <optional>

#include "data/tables/AssetRoot.h"
#include "data/tables/TableSheets.h"
#include "engine/platform/Debug.h"

namespace {

// Three situations matter to Instance: tables set (return them, whatever failed says), failed set
// without tables (return null), and neither (load on the next call).
struct InstanceState {
    // Owns the shared asset. Instance hands out a plain pointer into it, which is valid only until
    // SetInstance or ResetInstance replaces or drops the object.
    std::unique_ptr<TableManager> tables;
    // Set by SetAssetDirectory; otherwise the asset root's tables/ folder.
    std::optional<std::string> directory;
    // Empty until a load through Instance fails. A later successful load or ResetInstance clears
    // it; SetAssetDirectory and SetInstance leave the old text in place.
    std::string lastError;
    // The asset does not change while the game runs, so a failed load is not tried again (and its
    // error is logged once).
    bool failed = false;
};

// The state is a function-local static, built on the first call, so code that runs during the
// start-up of another translation unit does not find it unconstructed.
InstanceState& State() {
    static InstanceState state;
    return state;
}

}  // namespace

// Loads at most once per outcome: after a success the cached pointer ends the condition, after a
// failure the flag does. Callers must handle null.
TableManager* TableManager::Instance() {
    InstanceState& state = State();
    if (!state.tables && !state.failed) {
        LoadResult result = Load(AssetDirectory());
        if (result.ok()) {
            // Ownership moves out of the local result here, so the asset outlives this call.
            state.tables = std::move(result.tables);
            state.lastError.clear();
        } else {
            // Set before returning so that later calls skip the load and the log line and go
            // straight to the null return.
            state.failed = true;
            state.lastError = result.error;
            engine::Debug::LogError(result.error);
        }
    }
    return state.tables.get();
}

// Instance and Load do not call this. If one container throws, the ones after it are not reached
// and keep the lookups they had, while the earlier ones are already rebuilt.
void TableManager::OnOptimize() {
    ChargeReward_DataTable.OnOptimize();
    Mission_DataTable.OnOptimize();
    ResearchPickSkill_DataTable.OnOptimize();
    Tower_DataTable.OnOptimize();
    Tutorial_DataTable.OnOptimize();
}

// Fills a private object and hands it over only when complete, so a caller never sees a partly
// read asset. It touches no shared state; a direct call neither changes what Instance returns nor
// sets LastLoadError.
TableManager::LoadResult TableManager::Load(const std::string& directory) {
    LoadResult result;
    auto tables = std::make_unique<TableManager>();
    for (const auto& sheet : starhold::tables::Sheets()) {
        // The reader writes its message straight into result.error. Returning here leaves
        // result.tables null, which makes ok() false, and the half-filled object is destroyed with
        // the local pointer.
        if (!sheet.readFile(*tables, directory + "/" + sheet.RelativePath(), result.error)) return result;
    }
    // Reached only after every sheet was read; this move is what turns ok() true.
    result.tables = std::move(tables);
    return result;
}

// Worked out anew on each call, so a folder set later is picked up by the next load. Without an
// override the asset root is asked.
std::string TableManager::AssetDirectory() {
    const InstanceState& state = State();
    return state.directory ? *state.directory : AssetRoot::Tables().string();
}

// Affects only loads still to come: an asset that is already cached stays in use until
// ResetInstance or SetInstance removes it.
void TableManager::SetAssetDirectory(std::string directory) {
    // An empty name must clear the override and not be stored. Stored, it would count as set, and
    // Load would join it to "/" and the sheet path, giving a path from the file system root.
    if (directory.empty())
        State().directory.reset();
    else
        State().directory = std::move(directory);
    // Lets the next Instance call try again, since the earlier failure may have belonged to the
    // previous folder.
    State().failed = false;
}

// Refers to the stored string itself, so the text seen through it changes with a later load or
// reset; copy it to keep it.
const std::string& TableManager::LastLoadError() {
    return State().lastError;
}

// Takes ownership and destroys the previous asset, so pointers from earlier Instance calls, and
// pointers to its rows, dangle. Passing null drops the asset; the next Instance call then loads
// from the folder unless the failed flag is still set. The new object is used as given, without
// running OnOptimize.
void TableManager::SetInstance(std::unique_ptr<TableManager> tables) {
    State().tables = std::move(tables);
}

// Returns to the state before the first load, except that a folder chosen with SetAssetDirectory
// is kept. The next Instance call therefore loads from that same folder.
void TableManager::ResetInstance() {
    State().tables.reset();
    State().lastError.clear();
    State().failed = false;
}

// Walks the same sheet list as Load, so a sheet that is loaded is also counted. Each entry picks
// its own row list out of this object.
std::size_t TableManager::TotalRowCount() const {
    std::size_t total = 0;
    for (const auto& sheet : starhold::tables::Sheets()) total += sheet.rowCount(*this);
    return total;
}
