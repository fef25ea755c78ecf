#pragma once
// Draws a captured frame onto an SDL renderer: the clear colour, the world from above, then the UI in
// draw-list order with each widget's clip. It reads the scene (and the labels' layout fields) only.
#include <vector>

#include <SDL.h>

#include "view/FrameScene.h"
#include "view/TextCache.h"

namespace engine::view {

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);

    // Clears and draws; the caller presents (a window) or reads the pixels (offscreen).
    void Paint(const FrameScene& scene);
    TextCache& text() { return text_; }

  private:
    struct ClipBox {
        int x0, y0, x1, y1;  // SDL pixels, top-left origin, half-open
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };

    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }
    ClipBox ToBox(const Rect& r) const;
    void SetClip(const ClipBox* box);
    void SetColor(Color c);
    void SetBlend(Uint8 alpha);

    void FillFan(Vector2 center, const std::vector<Vector2>& rim, Color c, bool closed);
    void FillDisc(Vector2 center, float radius, Color c);
    void StrokeRing(Vector2 center, float radius, float thickness, Color c);
    void FillQuad(const Vector2 (&corners)[4], Color c);

    void DrawShape(const WorldShape& s);
    void DrawBox(const ui::DrawItem& item, const ClipBox* clip);
    void DrawFilled(const ui::DrawItem& item, Color c);
    void DrawLabel(const ui::DrawItem& item, const ClipBox* clip);
    void DrawBoxName(const std::string& name, const ClipBox& box, const ClipBox* clip, Color under,
                     float alpha);
    void DrawTexture(const TextTexture& tex, float x, float y, Color c);

    SDL_Renderer* renderer_;
    TextCache text_;
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<Vector2> rim_;
};

}  // namespace engine::view
