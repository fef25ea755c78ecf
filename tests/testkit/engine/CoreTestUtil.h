#pragma once
// Shared helpers of the engine core tests: a component that records its callbacks into one log.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public engine::Component {
  public:
    std::string id;
    void Awake() override { Log().push_back(id + ".Awake"); }
    void OnEnable() override { Log().push_back(id + ".OnEnable"); }
    void Start() override { Log().push_back(id + ".Start"); }
    void Update() override { Log().push_back(id + ".Update"); }
    void LateUpdate() override { Log().push_back(id + ".LateUpdate"); }
    void OnDisable() override { Log().push_back(id + ".OnDisable"); }
    void OnDestroy() override { Log().push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { Log().push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { Log().push_back(id + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { Log().push_back(id + ".Quit"); }
};

// A recorder on a fresh object; the id is set before Awake can run because the object is
// created inactive and switched on afterwards when `active`.
inline Recorder* MakeRecorder(const std::string& id, engine::Transform* parent = nullptr,
                              bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(id, parent);
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = id;
    if (active) go->SetActive(true);
    return r;
}

inline std::vector<std::string> Take() {
    std::vector<std::string> out = std::move(Log());
    Log().clear();
    return out;
}

}  // namespace coretest
