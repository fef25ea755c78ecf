/*
 * Replaces the shared material pointer with a private copy, or a default when null.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material* Renderer::MakeOwnMaterial() {
    sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
    ownMaterial_ = true;
    return sharedMaterial.get();
}

}  // namespace engine
