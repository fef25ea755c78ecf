#pragma once
// Plain asset records registered with Resources at start-up and read by the game and the view.
#include <string>
#include <vector>

#include "engine/values/Math.h"

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int frequency = 44100;
    int channels = 2;
};

struct SpriteInfo {
    std::string name;
    int width = 0;
    int height = 0;
    // Nine-slice borders in pixels: left, bottom, right, top.
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
};

struct Atlas {
    std::string name;
    std::vector<SpriteInfo> sprites;

    const SpriteInfo* GetSprite(const std::string& spriteName) const {
        for (const auto& s : sprites)
            if (s.name == spriteName) return &s;
        return nullptr;
    }
};

}  // namespace engine
