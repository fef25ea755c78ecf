#include "battle_ui/StoryBoard.h"

StoryBoard* StoryBoard::Instance() {
    if (StoryBoard* current = instance.Get()) return current;
    return engine::GameObject::Create("StoryBoard")->AddComponent<StoryBoard>();
}

void StoryBoard::Awake() {
    if (instance.Get() == nullptr) {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    }
}

void StoryBoard::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}
