#include "battle_ui/StoryBoard.h"

StoryBoard* StoryBoard::Instance() {
    if (StoryBoard* current = instance_.Get()) return current;
    return engine::GameObject::Create("StoryBoard")->AddComponent<StoryBoard>();
}

void StoryBoard::Awake() {
    if (instance_.Get() == nullptr) {
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
    }
}

void StoryBoard::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}
