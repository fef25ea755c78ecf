#pragma once
// One frame as the view draws it, read from the engine without changing it: the screen size, the
// world objects seen from above as flat shapes, and the UI's draw list. Points are screen pixels from
// the bottom-left corner, as everywhere in the engine.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/values/Math.h"
#include "ui/EventSystem.h"

namespace engine {
class Camera;
}

namespace engine::view {

enum class ShapeKind : int32_t {
    Polygon = 0,  // points: a convex outline (boxes, quads)
    Disc = 1,     // center, radius
    Ring = 2,     // center, radius, thickness (range circles)
    Segment = 3,  // points[0] to points[1], thickness (lines, trails)
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Disc;
    std::vector<Vector2> points;
    Vector2 center;
    float radius = 0.0f;
    float thickness = 1.0f;
    Color color = Color::white();
    // Draw order: sorting order, range circles under the rest, lower objects first, creation order.
    int sortingOrder = 0;
    float height = 0.0f;
    int order = 0;
};

// How world points reach the screen: through the main camera when there is a world one, else a fixed
// top-down map (x to the right, z up the screen, the world origin at the screen centre).
class WorldProjection {
  public:
    // World units across the screen's width in the top-down map.
    static constexpr float kTopDownSpan = 20.0f;

    // The projection the engine's state gives now.
    static WorldProjection Current(int screenWidth, int screenHeight);
    static WorldProjection TopDown(int screenWidth, int screenHeight);

    // Screen point of a world point; none when it lies behind the camera.
    std::optional<Vector2> ToScreen(Vector3 world) const;
    // Screen pixels that a world length covers at that point (across the view).
    float PixelsPerUnitAt(Vector3 world) const;
    bool UsesCamera() const { return camera_ != nullptr; }
    int cullingMask() const;

  private:
    const Camera* camera_ = nullptr;
    Vector2 screenCenter_;
    float pixelsPerUnit_ = 1.0f;
};

struct FrameScene {
    int width = 0;
    int height = 0;
    Color clearColor = Color(0.08f, 0.09f, 0.11f, 1.0f);
    // The main world camera's viewport, filled with its background colour.
    std::optional<Rect> worldViewport;
    Color worldBackground;
    std::vector<WorldShape> world;
    std::vector<ui::DrawItem> ui;
};

// Every enabled renderer record and live particle system on an active object, as shapes in draw order.
std::vector<WorldShape> CaptureWorld(const WorldProjection& projection);
// The whole frame at the engine's screen size.
FrameScene CaptureFrame();

}  // namespace engine::view
