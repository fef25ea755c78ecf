/*
 * Imitates the player sign-in and the saved games with files in one folder. The expected order is
 * Configure, Activate, Authenticate, then open a game and pass the resulting SavedGame to commit,
 * read or delete. Status and file work are settled inside the call, while the callback waits in a
 * shared queue until Poll runs in the AppEvents frame phase. Authentication differs in that its
 * state, too, changes only when the answer runs. Stored and Exists look at the files directly,
 * without sign-in, script or queue.
 */
#include "sdk/GamesService.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkScript.h"

namespace sdk {

namespace {

struct State {
    bool configured = false;
    bool activated = false;
    bool authenticated = false;
    std::string authCode;
    std::vector<std::function<void()>> due;
};

State& St() {
    static State state;
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { GamesService::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { GamesService::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

void Later(std::function<void()> answer) {
    St().due.push_back(std::move(answer));
}

std::string Word(const char* call, const char* fallback) {
    const auto& games = SdkScript::Current().games;
    auto it = games.find(call);
    return it == games.end() ? fallback : it->second;
}

// Maps the script's word for a call to a status. The match is exact, so "success" in lower case is
// unknown: it logs a warning and still gives Success.
SavedGameRequestStatus Status(const char* call) {
    const std::string word = Word(call, "Success");
    if (word == "Success") return SavedGameRequestStatus::Success;
    if (word == "TimeoutError") return SavedGameRequestStatus::TimeoutError;
    if (word == "InternalError") return SavedGameRequestStatus::InternalError;
    if (word == "AuthenticationError") return SavedGameRequestStatus::AuthenticationError;
    if (word == "BadInputError") return SavedGameRequestStatus::BadInputError;
    engine::Debug::LogWarning(std::string("sdk.json: unknown games status \"") + word + "\" for " + call +
                              "; Success is used");
    return SavedGameRequestStatus::Success;
}

// The saved game's file; names are the game's own, but nothing outside the folder is ever touched.
std::filesystem::path FileOf(const std::string& name) {
    // A name must be a single path component. "slot1" becomes slot1 inside the folder, while
    // "a/b", ".." and an empty name give an empty path, which callers take as no such file.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return {};
    const std::filesystem::path dir = DataFile(GamesService::kFolder);
    if (dir.empty()) return {};
    return dir / name;
}

}  // namespace

void GamesService::Configure(bool enableSavedGames, bool requestServerAuthCode, bool debugLog) {
    (void)enableSavedGames;
    (void)requestServerAuthCode;
    if (debugLog) engine::Debug::Log("GamesService: configured");
    St().configured = true;
}

void GamesService::Activate() {
    // Activating before Configure leaves the service inactive without any message, and
    // Authenticate then answers false.
    St().activated = St().configured;
}

bool GamesService::IsActivated() {
    return St().activated;
}

void GamesService::Authenticate(std::function<void(bool success)> onDone) {
    // Any word other than "ok" is a failure here, without a warning. Activation is judged at the
    // call, so activating before the answer arrives does not help.
    const bool ok = St().activated && Word("authenticate", "ok") == "ok";
    Later([ok, onDone = std::move(onDone)] {
        State& st = St();
        st.authenticated = ok;
        // Each successful sign-in makes a new code; a failed one also ends an earlier sign-in and
        // clears its code.
        st.authCode = ok ? engine::NewGuidText() : std::string();
        if (onDone) onDone(ok);
    });
}

bool GamesService::IsAuthenticated() {
    return St().authenticated;
}

std::string GamesService::ServerAuthCode() {
    return St().authCode;
}

void GamesService::OpenWithAutomaticConflictResolution(
    const std::string& name, SavedGameDataSource source, SavedGameConflict conflict,
    std::function<void(SavedGameRequestStatus, SavedGame)> onDone) {
    (void)source;
    (void)conflict;
    SavedGameRequestStatus status = Status("open");
    // Overrides whatever the script says when nobody is signed in, the name is refused or there is
    // no data folder. Whether the file exists is not checked: a new name opens with Success and
    // then reads as zero bytes.
    if (!St().authenticated || FileOf(name).empty()) status = SavedGameRequestStatus::AuthenticationError;
    SavedGame game;
    game.filename = name;
    // The open mark travels in the SavedGame value; the later calls check it there and not in the
    // shared state.
    game.isOpen = status == SavedGameRequestStatus::Success;
    Later([status, game, onDone = std::move(onDone)] {
        if (onDone) onDone(status, game);
    });
}

void GamesService::CommitUpdate(const SavedGame& game, const std::vector<uint8_t>& bytes,
                                std::function<void(SavedGameRequestStatus, SavedGame)> onDone) {
    // The script is asked only for an open game, and a scripted failure leaves the stored file
    // untouched.
    SavedGameRequestStatus status = game.isOpen ? Status("commit") : SavedGameRequestStatus::BadInputError;
    if (status == SavedGameRequestStatus::Success) {
        const std::filesystem::path file = FileOf(game.filename);
        std::error_code ec;
        // Writing a file does not create its folder, so the first commit needs this. The error
        // code is not looked at because a missing folder makes the write below fail, which gives
        // InternalError.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (file.empty() || !WriteWhole(file, std::string(bytes.begin(), bytes.end())))
            status = SavedGameRequestStatus::InternalError;
    }
    Later([status, game, onDone = std::move(onDone)] {
        if (onDone) onDone(status, game);
    });
}

void GamesService::ReadBinaryData(const SavedGame& game,
                                  std::function<void(SavedGameRequestStatus, std::vector<uint8_t>)> onDone) {
    SavedGameRequestStatus status = game.isOpen ? Status("read") : SavedGameRequestStatus::BadInputError;
    std::vector<uint8_t> bytes;
    // Read at the call, so a commit made before the answer arrives does not change the bytes
    // delivered.
    if (status == SavedGameRequestStatus::Success) bytes = Stored(game.filename);
    Later([status, bytes = std::move(bytes), onDone = std::move(onDone)] {
        if (onDone) onDone(status, bytes);
    });
}

void GamesService::Delete(const SavedGame& game) {
    // There is no callback: an unopened game or a scripted failure returns quietly with the file
    // still there.
    if (!game.isOpen || Status("delete") != SavedGameRequestStatus::Success) return;
    std::error_code ec;
    if (const std::filesystem::path file = FileOf(game.filename); !file.empty())
        std::filesystem::remove(file, ec);
}

// A missing file and an empty one both give no bytes; Exists tells them apart.
std::vector<uint8_t> GamesService::Stored(const std::string& name) {
    const std::filesystem::path file = FileOf(name);
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool GamesService::Exists(const std::string& name) {
    const std::filesystem::path file = FileOf(name);
    std::error_code ec;
    // The error-code form does not throw; a file system error counts as not existing.
    return !file.empty() && std::filesystem::exists(file, ec);
}

void GamesService::Reset() {
    // Signs out, deactivates and drops waiting answers uncalled. The saved files stay, so they can
    // be opened again after a new sign-in.
    St() = State{};
}

void GamesService::Poll() {
    // An answer may ask again: each runs after it has left the list.
    std::vector<std::function<void()>> due = std::move(St().due);
    // A moved-from vector has no promised contents; clearing makes sure the answers below add to
    // an empty list.
    St().due.clear();
    for (auto& answer : due) answer();
}

}  // namespace sdk
