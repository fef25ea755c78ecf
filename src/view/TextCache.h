#pragma once
// Fonts, text measurement, line layout and rendered text for one SDL renderer. Text is rendered once
// in white and tinted at draw time, so colour changes and fades cost nothing; entries not used for a
// while are dropped.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "ui/Markup.h"

namespace engine::view {

struct TextPiece {
    std::string text;
    int run = 0;  // index into the label's runs (colour, bold)
    bool bold = false;
    int x = 0;  // from the line's start
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

struct TextLayout {
    int px = 0;
    int lineSkip = 0;
    std::vector<TextLine> lines;
    int height() const { return lineSkip * static_cast<int>(lines.size()); }
    int width() const;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    static constexpr int kMinPx = 4;
    static constexpr int kMaxPx = 400;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False when the font files are missing (text is then skipped, logged once).
    bool HasFont() const { return fontOk_; }
    int LineSkip(int px, bool bold = false);
    int Measure(std::string_view text, int px, bool bold);
    // The runs laid out in lines at `px`, wrapped at wrapWidth pixels (0: only at line breaks).
    const TextLayout& Layout(const std::vector<ui::TextRun>& runs, int px, int wrapWidth);
    // White text, or null for empty text or a render failure.
    const TextTexture* Get(const std::string& text, int px, bool bold);

    // Ends a drawn frame: drops entries unused for a while once the cache has grown.
    void EndFrame();
    size_t TextureCount() const { return textures_.size(); }

  private:
    TTF_Font* Font(int px, bool bold);
    TextLayout Build(const std::vector<ui::TextRun>& runs, int px, int wrapWidth);

    struct TexEntry {
        TextTexture tex;
        uint64_t lastUse = 0;
    };
    struct LayoutEntry {
        TextLayout layout;
        uint64_t lastUse = 0;
    };

    SDL_Renderer* renderer_;
    bool fontOk_ = false;
    bool ttfStarted_ = false;
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, TexEntry> textures_;
    std::unordered_map<std::string, LayoutEntry> layouts_;
    uint64_t frame_ = 0;
};

}  // namespace engine::view
