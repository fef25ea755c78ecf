#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // Colours first: the name asked every frame (the hit tint's fade) is a colour.
    return colors_.find(property) != colors_.end() || floats_.find(property) != floats_.end();
}

bool Material::SetColorIfPresent(std::string_view property, Color value) {
    if (auto it = colors_.find(property); it != colors_.end()) {
        it->second = value;
        return true;
    }
    // A float of that name counts as the property too: the colour is added beside it.
    if (floats_.find(property) == floats_.end()) return false;
    colors_.emplace(std::string(property), value);
    return true;
}

}  // namespace engine
