/*
 * Keeps scene builders by name and queues requested loads, which the activation phase takes up one
 * at a time in the order asked. A load first counts frames, then waits for permission, then tears
 * down the old roots, switches the active scene and builds the new one. Queue, builders and scene
 * ids share one static state, while the object tree itself belongs to World.
 */
#include "engine/core/Scene.h"

#include <deque>
#include <map>

#include "engine/core/PassLimits.h"
#include "engine/core/World.h"
#include "engine/platform/Debug.h"

namespace engine {

using detail::World;

namespace {

struct SceneState {
    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::deque<std::shared_ptr<AsyncOperation>> pending;
    int loadFrames = 3;
    // World starts in scene 1, so loads number their scenes from 2. ResetScenes leaves the counter
    // alone.
    int nextSceneId = 2;
};

SceneState& SS() {
    static SceneState s;
    return s;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    SS().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return SS().builders.count(name) > 0;
}

void SceneManager::UnregisterScene(const std::string& name) {
    SS().builders.erase(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("LoadSceneAsync: no scene named '" + name + "'");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    SS().pending.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return World::activeSceneName;
}

std::vector<GameObject*> SceneManager::RootObjects() {
    std::vector<GameObject*> out;
    for (GameObject* r : World::roots)
        if (!r->IsDestroyed() && World::SceneOf(r) == World::activeScene) out.push_back(r);
    return out;
}

void SceneManager::SetLoadFrames(int frames) {
    SS().loadFrames = frames < 0 ? 0 : frames;
}

namespace detail {

void RunSceneActivation() {
    SceneState& s = SS();
    if (s.pending.empty()) return;
    std::shared_ptr<AsyncOperation> op = s.pending.front();
    // With 3 frames the first calls report 0.3, 0.6 and 0.9, and the fourth goes on. With 0 this
    // branch is skipped, so nothing divides by zero.
    if (op->framesWaited_ < s.loadFrames) {
        ++op->framesWaited_;
        op->progress_ = 0.9f * static_cast<float>(op->framesWaited_) / static_cast<float>(s.loadFrames);
        return;
    }
    op->progress_ = 0.9f;
    // A held load stays at the front, so those queued behind it wait too.
    if (!op->allowSceneActivation) return;
    s.pending.pop_front();

    // Callbacks of the dying objects may make new roots; they belong to the old scene and go too.
    for (int pass = 0;; ++pass) {
        std::vector<GameObject*> doomed;
        for (GameObject* r : World::roots)
            if (!r->IsDestroyed() && World::SceneOf(r) != World::kKeptScene) doomed.push_back(r);
        if (doomed.empty()) break;
        if (pass == kMaxSceneUnloadPasses) {
            ReportLimit("Scene unload passes", std::to_string(doomed.size()) +
                                                   " roots made while unloading survive the load of \"" +
                                                   op->sceneName_ + "\"");
            break;
        }
        for (GameObject* r : doomed) World::DestroyNow(r);
    }
    // Switched before the builder runs, since a new root takes its scene id from activeScene.
    World::activeScene = s.nextSceneId++;
    World::activeSceneName = op->sceneName_;
    auto it = s.builders.find(op->sceneName_);
    if (it != s.builders.end()) {
        // A copy, so that a builder which registers or unregisters its own name does not destroy
        // the function it is running in.
        std::function<void()> builder = it->second;
        builder();
    }
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed();
}

void ResetScenes() {
    SS().pending.clear();
    SS().loadFrames = 3;
}

}  // namespace detail

}  // namespace engine
