#pragma once
// A material record: shader name, render queue and named float and colour properties. Copies are
// independent (a renderer's own material is a copy of the shared one).
#include <map>
#include <string>
#include <string_view>

#include "engine/values/Math.h"

namespace engine {

class Material {
  public:
    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}

    std::string name;
    std::string shaderName;
    // -1 means the shader's own queue.
    int renderQueue = -1;
    std::string mainTexture;

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    // 0 for a missing property.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }
    // White for a missing property.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    // SetColor when HasProperty holds, with one lookup on the usual path; whether it did.
    bool SetColorIfPresent(std::string_view property, Color value);

    // The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
