/*
 * Switches the flame on and off and gives its renderers the stage's material. Showing the flame
 * starts a routine that hides it again, and waitCo holds that routine so a newer showing can
 * replace it.
 */
#include "forces/character/BoosterParts.h"

#include "data/constants/GameConst.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "forces/character/CharacterAsset.h"

BoosterParts::BoosterParts(const BoosterParts& other)
    : engine::Component(other),
      obj(other.obj),
      rendererList(other.rendererList),
      activeTimeSec(other.activeTimeSec) {}

void BoosterParts::SetActiveBooster(bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
    // Hiding leaves a pending switch-off alone, which would merely hide the flame once more.
    if (!active) return;
    // The old routine would otherwise end the new showing early.
    StopWaitCo();
    waitCo = StartCoroutine(HideAfter(activeTimeSec * DLL_Datatables::GameConst::Jump_Multiple_Value));
}

engine::Routine BoosterParts::HideAfter(float seconds) {
    engine::Ref<BoosterParts> self(this);
    co_await engine::WaitForSeconds(seconds);
    if (!self) co_return;
    // Cleared as the routine ends, so StopWaitCo does not try to stop a finished one.
    self->waitCo = {};
    if (engine::GameObject* o = self->obj.Get()) o->SetActive(false);
}

void BoosterParts::ChangeMaterial(int32_t combineCnt) {
    const std::shared_ptr<engine::Material> source = CharacterAsset::GetBoosterMaterial(combineCnt);
    if (!source) return;
    for (const auto& r : rendererList) {
        engine::Renderer* renderer = r.Get();
        if (!renderer) continue;
        engine::Material* own = renderer->material();
        if (!own) continue;
        // Properties, shader and colour; the renderer's own name and draw order stay.
        const std::string name = own->name;
        // Kept aside because the assignment below overwrites the whole material, name and queue
        // included.
        const int queue = own->renderQueue;
        *own = *source;
        own->name = name;
        own->renderQueue = queue;
    }
}

void BoosterParts::StopWaitCo() {
    if (waitCo) StopCoroutine(waitCo);
    waitCo = {};
}

void BoosterParts::RemapRefs(const engine::CloneMap& map) {
    obj = map.Remap(obj);
    for (auto& r : rendererList) r = map.Remap(r);
}
