/*
 * Saves, reads and deletes the cloud copy in the games service's saved games. Each operation takes
 * both locks through Hold, opens the saved game by name and goes on in the callback. The callbacks
 * capture nothing and fetch the managers anew, so they do not depend on this object still
 * existing.
 */
#include "services/NuvGPGSManager.h"

#include <vector>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "sdk/GamesService.h"
#include "services/NuvAuth.h"
#include "services/SavedGameMetadata.h"

namespace {

eSavedGameStatus StatusOf(sdk::SavedGameRequestStatus s) {
    // The cast goes by number, so both enums must keep equal values for equal meanings.
    return static_cast<eSavedGameStatus>(static_cast<int32_t>(s));
}

void Hold(bool on) {
    GameManager* gm = GameManager::Instance();
    gm->isEnterLobbyLock = on;
    gm->ActiveScreenLock(on);
}

}  // namespace

void NuvGPGSManager::SaveCloud(const std::string& fileName) {
    Hold(true);
    sdk::GamesService::OpenWithAutomaticConflictResolution(
        fileName, sdk::SavedGameDataSource::ReadCacheOrNetwork, sdk::SavedGameConflict::UseLastKnownGood,
        [](sdk::SavedGameRequestStatus status, sdk::SavedGame game) {
            GameManager* gm = GameManager::Instance();
            // The save document is tested again because it may have gone while the game was being
            // opened. This exit lifts both locks without a notification, which also lets a waiting
            // log-out continue.
            if (status != sdk::SavedGameRequestStatus::Success || !gm->enterLobby) {
                Hold(false);
                return;
            }
            // The text is written after the open has succeeded, so the upload holds the progress
            // as of this moment, not as of the call.
            const std::string text = SaveJson::Write(*gm->enterLobby);
            sdk::GamesService::CommitUpdate(
                game, std::vector<uint8_t>(text.begin(), text.end()),
                [](sdk::SavedGameRequestStatus committed, sdk::SavedGame written) {
                    const bool ok = committed == sdk::SavedGameRequestStatus::Success;
                    engine::Debug::Log(ok ? "Save Success" : "Save Fail");
                    GameManager* g = GameManager::Instance();
                    // The lobby lock is lifted before the notification and the screen lock after
                    // it, so listeners can work with the lobby while input is still blocked.
                    g->isEnterLobbyLock = false;
                    SavedGameMetadata metadata;
                    metadata.Filename = written.filename;
                    metadata.Description = written.description;
                    g->Notify_OnSyncGPGS_SaveData(StatusOf(committed), metadata);
                    g->ActiveScreenLock(false);
                });
        });
}

void NuvGPGSManager::LoadCloud(const std::string& fileName) {
    Hold(true);
    sdk::GamesService::OpenWithAutomaticConflictResolution(
        fileName, sdk::SavedGameDataSource::ReadCacheOrNetwork, sdk::SavedGameConflict::UseLastKnownGood,
        [](sdk::SavedGameRequestStatus status, sdk::SavedGame game) {
            // If the open fails there is nothing to read, and the operation ends by releasing the
            // locks.
            if (status != sdk::SavedGameRequestStatus::Success) {
                Hold(false);
                return;
            }
            sdk::GamesService::ReadBinaryData(
                game, [](sdk::SavedGameRequestStatus read, std::vector<uint8_t> bytes) {
                    // A failed read is still announced with its status, so listeners must look at
                    // the status before using the bytes.
                    engine::Debug::Log(read == sdk::SavedGameRequestStatus::Success ? "Load Success"
                                                                                    : "Load Fail");
                    GameManager* g = GameManager::Instance();
                    g->isEnterLobbyLock = false;
                    g->Notify_OnSyncGPGS_LoadData(StatusOf(read), bytes);
                    g->ActiveScreenLock(false);
                });
        });
}

void NuvGPGSManager::DeleteCloud(const std::string& fileName) {
    Hold(true);
    sdk::GamesService::OpenWithAutomaticConflictResolution(
        fileName, sdk::SavedGameDataSource::ReadCacheOrNetwork, sdk::SavedGameConflict::UseLongestPlaytime,
        [](sdk::SavedGameRequestStatus status, sdk::SavedGame game) {
            if (status == sdk::SavedGameRequestStatus::Success) {
                engine::Debug::Log("DeleteGame Success");
                sdk::GamesService::Delete(game);
            } else {
                engine::Debug::Log("DeleteGame Fail");
            }
            GameManager* g = GameManager::Instance();
            g->isEnterLobbyLock = false;
            // The local sign-out runs before the notification, so listeners already find the
            // cleared state. The status they get is that of opening the saved game.
            NuvAuth::Instance()->SetLogOut();
            g->Notify_OnSyncGPGS_DeleteData(StatusOf(status));
            g->ActiveScreenLock(false);
        });
}
