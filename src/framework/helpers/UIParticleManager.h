#pragma once
// Draws a particle effect inside the widget UI's order: its material's render queue follows the target
// widget's, just behind, with or just in front of it.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "ui/Widget.h"

#define RenderPos_LIST(X) X(BACK, -1) X(CURRENT, 0) X(FRONT, 1)
STARHOLD_ENUM(RenderPos, RenderPos_LIST)

class UIParticleManager : public engine::Component {
  public:
    // Where a particle effect draws without a drawn target: above the default UI queue.
    static constexpr int kDefaultRenderQueue = 3002;

    int targetRenderQueue = 0;
    engine::Ref<engine::ui::Widget> m_Target;
    std::shared_ptr<engine::Material> m_Material;
    RenderPos m_RenderPos = RenderPos::CURRENT;
    engine::Ref<engine::Renderer> _renderer;

    RenderPos renderPos() const { return m_RenderPos; }
    // A different value updates the order at once.
    void SetRenderPos(RenderPos pos);
    // The start again, keeping a renderer already found.
    void ForcedStart();
    void UpdateRenderOrder();

    void Start() override;
    void LateUpdate() override;

  private:
    void Begin(bool keepRenderer);
};
