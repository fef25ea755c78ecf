#pragma once
// What a world object looks like, as plain data the game sets and the desktop view draws: a shape
// kind, a colour, a size and an optional material.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/values/Enum.h"

namespace engine {

#define RenderShape_LIST(X) \
    X(None, 0)              \
    X(Box, 1) X(Sphere, 2) X(Capsule, 3) X(Cylinder, 4) X(Quad, 5) X(Sprite, 6) X(Line, 7) X(Ring, 8)
STARHOLD_ENUM(RenderShape, RenderShape_LIST)

class Renderer : public Component {
  public:
    RenderShape shape = RenderShape::Box;
    Color color = Color::white();
    // Extent in local units before the transform's scale.
    Vector3 size = Vector3::one();
    // A sprite or texture name the view may show on the shape.
    std::string spriteName;
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;
    // Every material slot of a mesh drawn with several materials (slot 0 is the one the view shows);
    // empty for a single-material renderer.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    // This renderer's own copy of the shared material, made on first use.
    Material* material() { return ownMaterial_ ? sharedMaterial.get() : MakeOwnMaterial(); }
    bool HasOwnMaterial() const { return ownMaterial_; }
    void SetMaterial(std::shared_ptr<Material> m) {
        sharedMaterial = std::move(m);
        ownMaterial_ = false;
    }

    Renderer() = default;
    // A copy shares the source's material until it asks for its own.
    Renderer(const Renderer& other)
        : Component(other),
          shape(other.shape),
          color(other.color),
          size(other.size),
          spriteName(other.spriteName),
          sortingOrder(other.sortingOrder),
          sharedMaterial(other.sharedMaterial),
          sharedMaterials(other.sharedMaterials) {}

  private:
    Material* MakeOwnMaterial();
    bool ownMaterial_ = false;
};

}  // namespace engine
