/*
 * Keeps a renderer's material queue in step with a target widget, once at start and then each
 * LateUpdate. Without a drawn target at the start it takes a default queue.
 */
#include "framework/helpers/UIParticleManager.h"

void UIParticleManager::Start() {
    Begin(false);
}

void UIParticleManager::ForcedStart() {
    Begin(true);
}

void UIParticleManager::Begin(bool keepRenderer) {
    if (!keepRenderer || !_renderer)
        _renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    engine::Renderer* renderer = _renderer.Get();
    if (renderer && m_Material) {
        renderer->SetMaterial(m_Material);
        // Its own copy, so that the shared material's queue stays as authored.
        renderer->material();
    }
    UpdateRenderOrder();
    engine::ui::Widget* target = m_Target.Get();
    // Only the start sets this default; a target that stops being drawn later leaves the last
    // queue in place.
    if (renderer && renderer->sharedMaterial && (!target || !target->IsDrawn()))
        renderer->material()->renderQueue = kDefaultRenderQueue;
}

void UIParticleManager::UpdateRenderOrder() {
    engine::Renderer* renderer = _renderer.Get();
    engine::ui::Widget* target = m_Target.Get();
    if (!renderer || !renderer->sharedMaterial || !target || !target->IsDrawn()) return;
    // With the target at queue 3010, BACK gives 3009, CURRENT 3010 and FRONT 3011.
    targetRenderQueue = target->RenderQueue() + static_cast<int>(m_RenderPos);
    renderer->material()->renderQueue = targetRenderQueue;
}

void UIParticleManager::SetRenderPos(RenderPos pos) {
    if (pos == m_RenderPos) return;
    m_RenderPos = pos;
    UpdateRenderOrder();
}

void UIParticleManager::LateUpdate() {
    UpdateRenderOrder();
}
