#include "data/tables/TableManager.h"

#include "data/tables/TableSheets.h"
#include "engine/platform/Debug.h"

namespace {

struct InstanceState {
    std::unique_ptr<TableManager> tables;
    std::string directory = STARHOLD_ASSET_DIR "/tables";
    std::string lastError;
};

InstanceState& State() {
    static InstanceState state;
    return state;
}

}  // namespace

TableManager* TableManager::Instance() {
    InstanceState& state = State();
    if (!state.tables) {
        LoadResult result = Load(state.directory);
        if (result.ok()) {
            state.tables = std::move(result.tables);
            state.lastError.clear();
        } else {
            state.lastError = result.error;
            engine::Debug::LogError(result.error);
        }
    }
    return state.tables.get();
}

void TableManager::OnOptimize() {
    ChargeReward_DataTable.OnOptimize();
    Mission_DataTable.OnOptimize();
    ResearchPickSkill_DataTable.OnOptimize();
    Tower_DataTable.OnOptimize();
    Tutorial_DataTable.OnOptimize();
}

TableManager::LoadResult TableManager::Load(const std::string& directory) {
    LoadResult result;
    auto tables = std::make_unique<TableManager>();
    for (const auto& sheet : starhold::tables::Sheets()) {
        if (!sheet.readFile(*tables, directory + "/" + sheet.RelativePath(), result.error)) return result;
    }
    result.tables = std::move(tables);
    return result;
}

const std::string& TableManager::AssetDirectory() {
    return State().directory;
}

void TableManager::SetAssetDirectory(std::string directory) {
    State().directory = std::move(directory);
}

const std::string& TableManager::LastLoadError() {
    return State().lastError;
}

void TableManager::SetInstance(std::unique_ptr<TableManager> tables) {
    State().tables = std::move(tables);
}

void TableManager::ResetInstance() {
    State().tables.reset();
    State().lastError.clear();
}

std::size_t TableManager::TotalRowCount() const {
    std::size_t total = 0;
    for (const auto& sheet : starhold::tables::Sheets()) total += sheet.rowCount(*this);
    return total;
}
