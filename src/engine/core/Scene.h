#pragma once
// Scenes are builders registered by name. A load reports progress up to 0.9 over a few frames,
// then, in the scene-activation phase, destroys every root not kept by DontDestroyOnLoad (with its
// callbacks) and runs the new scene's builder. Parentless objects join the active scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
void RunSceneActivation();
}

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load waits at 0.9.
    bool allowSceneActivation = true;
    // Called once, right after the new scene's builder has run.
    std::function<void()> completed;

  private:
    friend class SceneManager;
    friend void detail::RunSceneActivation();
    float progress_ = 0.0f;
    bool done_ = false;
    int framesWaited_ = 0;
    std::string sceneName_;
};

class SceneManager {
  public:
    // A later registration under the same name replaces the builder.
    static void RegisterScene(std::string name, std::function<void()> builder);
    static bool HasScene(const std::string& name);
    static void UnregisterScene(const std::string& name);
    // Null (and an error in the log) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    // The roots of the active scene, in order.
    static std::vector<GameObject*> RootObjects();
    // Frames spent loading before activation (progress climbs to 0.9 over them); 3 by default.
    static void SetLoadFrames(int frames);

    static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";
};

}  // namespace engine
