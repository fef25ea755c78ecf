#pragma once
// The games service and its saved games, offline: a sign-in of the local player and saved games kept
// as files under "cloud/" in the data folder. Each call answers on the main thread in the next frame,
// with the status sdk.json's "games" map gives that call ("open", "commit", "read", "delete":
// "Success" or a failure name; "authenticate": "ok" or "fail"); the defaults succeed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdk {

// The saved-games request status: 1 success, negative a failure.
enum class SavedGameRequestStatus : int32_t {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

enum class SavedGameDataSource : int32_t { ReadCacheOrNetwork = 1, ReadNetworkOnly = 2 };
enum class SavedGameConflict : int32_t { UseLastKnownGood = 0, UseLongestPlaytime = 1 };

struct SavedGame {
    std::string filename;
    std::string description;
    bool isOpen = false;
};

class GamesService {
  public:
    static constexpr const char* kFolder = "cloud";

    // The configuration the game asks for, then the activation as the platform's player service.
    static void Configure(bool enableSavedGames, bool requestServerAuthCode, bool debugLog);
    static void Activate();
    static bool IsActivated();
    // Signs the local player in.
    static void Authenticate(std::function<void(bool success)> onDone);
    static bool IsAuthenticated();
    // Empty until signed in.
    static std::string ServerAuthCode();

    // Saved games.
    static void OpenWithAutomaticConflictResolution(
        const std::string& name, SavedGameDataSource source, SavedGameConflict conflict,
        std::function<void(SavedGameRequestStatus, SavedGame)> onDone);
    static void CommitUpdate(const SavedGame& game, const std::vector<uint8_t>& bytes,
                             std::function<void(SavedGameRequestStatus, SavedGame)> onDone);
    static void ReadBinaryData(const SavedGame& game,
                               std::function<void(SavedGameRequestStatus, std::vector<uint8_t>)> onDone);
    static void Delete(const SavedGame& game);

    // The stored bytes of a saved game; empty when there is none.
    static std::vector<uint8_t> Stored(const std::string& name);
    static bool Exists(const std::string& name);

    static void Reset();
    // Runs the answers of the last frame (a frame phase handler).
    static void Poll();
};

}  // namespace sdk
