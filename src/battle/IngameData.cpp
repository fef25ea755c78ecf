#include "battle/IngameData.h"

IngameData* IngameData::Instance() {
    if (IngameData* current = instance.Get()) return current;
    IngameData* made = engine::GameObject::Create("IngameData")->AddComponent<IngameData>();
    instance = made;
    IsInit = true;
    return made;
}

void IngameData::OnDestroy() {
    if (instance.Get() == this) {
        instance = nullptr;
        IsInit = false;
    }
}
