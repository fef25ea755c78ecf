// Scene changes through the loading gauge, and the restart that runs the start-up again.
#include <string>

#include "battle/IngameData.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/LoadingPrefab.h"
#include "framework/popups/PopupManager.h"

namespace {

constexpr const char* kLobbySceneName = "Lobby";

// An object named "Gauge(Clone)" becomes "Gauge"; a name without the suffix stays as it is.
void StripCloneSuffix(engine::GameObject* obj) {
    static constexpr std::string_view kSuffix = "(Clone)";
    if (obj->name.ends_with(kSuffix)) obj->name.resize(obj->name.size() - kSuffix.size());
}

}  // namespace

void GameManager::StartSceneChange(const std::string& sceneName) {
    StartCoroutine(SceneChangeRoutine(sceneName));
}

// The name is taken by value because the coroutine frame keeps its own copy across the NextFrame
// waits; a reference could outlive the caller's string.
engine::Routine GameManager::SceneChangeRoutine(std::string sceneName) {
    LoadingScene();
    AddLoadingValue(0.0f, 0.2f);
    // No owner would ever take the gauge down, so the player waits for good; the lobby lets them play.
    if (!engine::SceneManager::HasScene(sceneName) && engine::SceneManager::HasScene(kLobbySceneName)) {
        engine::Debug::LogError("StartSceneChange: no scene named '" + sceneName + "'; entering " +
                                kLobbySceneName);
        sceneName = kLobbySceneName;
    }
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!load) co_return;
    while (!load->isDone()) {
        // The destination is 40% of the load progress: progress 0.5 gives 0.2 and 1.0 gives 0.4,
        // so this loop leaves the rest of the gauge unfilled.
        if (load->progress() > 0.1f) AddLoadingValue(0.1f, load->progress() * 0.4f);
        co_await engine::NextFrame();
    }
}

void GameManager::DestroyLoadScene(voidDelegate del) {
    LoadingPrefab* gauge = LoadSceneObj.Get();
    if (!gauge) return;
    // Cleared before SetDestroy, so IsLoading() is already false while the gauge goes away, a
    // second call returns early, and a new scene change can create its own gauge.
    LoadSceneObj = engine::Ref<LoadingPrefab>();
    gauge->SetDestroy(std::move(del));
}

void GameManager::RestartGame() {
    if (IngameData::IsInitialize()) BookIngamePlayTime();
    StartCoroutine(RestartRoutine());
}

engine::Routine GameManager::RestartRoutine() {
    LoadingScene();
    AddLoadingValue(0.0f, 0.1f);
    PopupManager::Instance()->RemoveAllPopup();
    isEnterLobbyLock = true;
    co_await engine::NextFrame();
    // Runs one frame after the popups are removed; the LoadingScene() call inside finds the gauge
    // made above and keeps it.
    StartSceneChange("GameStarter");
}

bool GameManager::IsLoading() const {
    return static_cast<bool>(LoadSceneObj);
}

void GameManager::LoadingScene() {
    if (LoadSceneObj) return;
    engine::GameObject* source = GetGlobalListResource(LoadingPrefab::kListName);
    if (!source) return;
    engine::GameObject* obj = engine::Instantiate(source);
    if (!obj) return;
    StripCloneSuffix(obj);
    // The gauge must outlive the scene being replaced, so it stays until DestroyLoadScene takes it
    // down.
    engine::DontDestroyOnLoad(obj);
    LoadSceneObj = engine::Ref<LoadingPrefab>(obj->GetComponent<LoadingPrefab>());
}

void GameManager::AddLoadingValue(float value, float destValue) {
    if (LoadingPrefab* gauge = LoadSceneObj.Get()) gauge->StartGauge(value, destValue);
}
