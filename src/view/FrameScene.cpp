/*
 * Reads live engine objects into a FrameScene, so that a painter can draw the frame from plain
 * data. CaptureFrame takes the screen size, builds a projection for it and hands that to
 * CaptureWorld, which walks the objects, turns renderers and particle systems into flat
 * WorldShapes and sorts them into draw order. Both the projection and the viewport choose their
 * camera through WorldCamera, so they agree on whether there is a world camera. A projection keeps
 * a plain pointer to that camera and must not outlive it.
 */
#include "view/FrameScene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/platform/Device.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "ui/Widget.h"

namespace engine::view {

namespace {

// The main camera unless it belongs to the UI (then the world has no camera of its own).
const Camera* WorldCamera() {
    const Camera* c = Camera::main();
    if (!c || c->GetComponent<ui::UICamera>()) return nullptr;
    return c;
}

Color RendererColor(const Renderer& r) {
    Color c = r.color;
    // The shared material only: asking for the renderer's own copy would write to the engine.
    if (r.sharedMaterial && r.sharedMaterial->HasProperty("_Color")) c = c * r.sharedMaterial->color();
    return c;
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

// Adds one shape or none: a needed point that cannot be projected drops the whole shape, since it
// is pushed only at the end.
bool AddRendererShape(const Renderer& r, const WorldProjection& proj, int order,
                      std::vector<WorldShape>& out) {
    const Transform* t = r.transform();
    Vector3 pos = t->position();
    auto center = proj.ToScreen(pos);
    if (!center) return false;
    Vector3 scale = t->lossyScale();
    float ppu = proj.PixelsPerUnitAt(pos);

    WorldShape s;
    s.color = RendererColor(r);
    s.sortingOrder = r.sortingOrder;
    s.height = pos.y;
    s.order = order;
    s.center = *center;
    const Vector3 half = r.size * 0.5f;
    switch (r.shape) {
        case RenderShape::Box: {
            s.kind = ShapeKind::Polygon;
            // The box's footprint at local y 0, listed around the perimeter, because the painter
            // fans triangles out from the first corner.
            const Vector3 corners[] = {{-half.x, 0.0f, -half.z},
                                       {-half.x, 0.0f, half.z},
                                       {half.x, 0.0f, half.z},
                                       {half.x, 0.0f, -half.z}};
            for (Vector3 c : corners) {
                auto p = proj.ToScreen(t->TransformPoint(c));
                if (!p) return false;
                s.points.push_back(*p);
            }
            break;
        }
        case RenderShape::Quad:
        case RenderShape::Sprite: {
            // Flat pictures face the viewer: drawn upright at their place.
            s.kind = ShapeKind::Polygon;
            // Negative scales mirror an object, so the extents take absolute values. With size 2,
            // scale 1.5 and 40 pixels per unit, hx is 1 * 1.5 * 40 = 60.
            float hx = std::fabs(half.x * scale.x) * ppu;
            float hy = std::fabs(half.y * scale.y) * ppu;
            Vector2 c = *center;
            s.points = {
                {c.x - hx, c.y - hy}, {c.x - hx, c.y + hy}, {c.x + hx, c.y + hy}, {c.x + hx, c.y - hy}};
            break;
        }
        case RenderShape::Sphere:
        case RenderShape::Capsule:
        case RenderShape::Cylinder:
            s.kind = ShapeKind::Disc;
            s.radius = MaxAbs(half.x * scale.x, half.z * scale.z) * ppu;
            break;
        case RenderShape::Ring:
            s.kind = ShapeKind::Ring;
            s.radius = std::fabs(half.x * scale.x) * ppu;
            s.thickness = std::max(2.0f, s.radius * 0.03f);
            break;
        case RenderShape::Line: {
            s.kind = ShapeKind::Segment;
            auto a = proj.ToScreen(t->TransformPoint({0.0f, 0.0f, -half.z}));
            auto b = proj.ToScreen(t->TransformPoint({0.0f, 0.0f, half.z}));
            if (!a || !b) return false;
            s.points = {*a, *b};
            s.thickness = std::max(1.0f, std::fabs(r.size.x * scale.x) * ppu);
            break;
        }
        case RenderShape::None:
            return false;
    }
    out.push_back(std::move(s));
    return true;
}

// An effect shows as a small burst of dots placed by a hash, so drawing draws no random numbers.
void AddParticleShapes(const ParticleSystem& ps, const WorldProjection& proj, int order,
                       std::vector<WorldShape>& out) {
    int count = std::min(ps.particleCount(), 24);
    if (count <= 0) return;
    Vector3 pos = ps.transform()->position();
    auto center = proj.ToScreen(pos);
    if (!center) return;
    float ppu = proj.PixelsPerUnitAt(pos);
    float age = std::min(ps.time(), std::max(ps.startLifetime, 0.0f));
    // The burst grows with age up to 3 world units. Speed 4 at age 1 gives 0.25 + 2 = 2.25 units,
    // or 90 pixels at 40 pixels per unit.
    float spread = std::min(3.0f, 0.25f + std::fabs(ps.startSpeed) * age * 0.5f) * ppu;
    // Seeding from the object's order repeats the same hash values in each capture while that
    // order holds; unsigned overflow here is well defined.
    uint32_t h = static_cast<uint32_t>(order) * 2654435761u;
    for (int i = 0; i < count; ++i) {
        h = h * 1664525u + 1013904223u;
        float angle =
            (static_cast<float>(i) / static_cast<float>(count) + static_cast<float>(h >> 24) / 1024.0f) *
            2.0f * Mathf::PI;
        float dist = spread * (0.4f + 0.6f * static_cast<float>((h >> 8) & 0xFFu) / 255.0f);
        WorldShape s;
        s.kind = ShapeKind::Disc;
        s.center = {center->x + std::cos(angle) * dist, center->y + std::sin(angle) * dist};
        s.radius = std::max(1.5f, std::fabs(ps.startSize) * 0.15f * ppu);
        s.color = ps.startColor;
        s.color.a *= 0.85f;
        s.sortingOrder = 1000;
        s.height = pos.y;
        s.order = order;
        out.push_back(std::move(s));
    }
}

}  // namespace

WorldProjection WorldProjection::TopDown(int screenWidth, int screenHeight) {
    WorldProjection p;
    p.screenCenter_ = {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f};
    // A width of 800 gives 40 pixels per unit. The same scale serves both axes, so a height of 600
    // then shows 15 units; the floor of 1 keeps the scale above zero.
    p.pixelsPerUnit_ = static_cast<float>(std::max(screenWidth, 1)) / kTopDownSpan;
    return p;
}

WorldProjection WorldProjection::Current(int screenWidth, int screenHeight) {
    WorldProjection p = TopDown(screenWidth, screenHeight);
    p.camera_ = WorldCamera();
    return p;
}

std::optional<Vector2> WorldProjection::ToScreen(Vector3 world) const {
    // Height is dropped in the map. At 800 by 600, world (5, 7, -2) lands at (400 + 200, 300 - 80)
    // = (600, 220).
    if (!camera_)
        return Vector2(screenCenter_.x + world.x * pixelsPerUnit_,
                       screenCenter_.y + world.z * pixelsPerUnit_);
    Vector3 s = camera_->WorldToScreenPoint(world);
    // Perspective gives no usable image of points in front of the near plane; an orthographic
    // camera keeps them at any depth.
    if (!camera_->orthographic && s.z < camera_->nearClipPlane) return std::nullopt;
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) return std::nullopt;
    return Vector2(s.x, s.y);
}

float WorldProjection::PixelsPerUnitAt(Vector3 world) const {
    if (!camera_) return pixelsPerUnit_;
    auto a = ToScreen(world);
    // Measures a one-unit step along the camera's right axis, which runs across the view and so is
    // not shortened by the camera's tilt.
    auto b = ToScreen(world + camera_->transform()->right());
    if (!a || !b) return 0.0f;
    return std::hypot(b->x - a->x, b->y - a->y);
}

int WorldProjection::cullingMask() const {
    // -1 has all bits set, so without a camera no layer is masked out.
    return camera_ ? camera_->cullingMask : -1;
}

std::vector<WorldShape> CaptureWorld(const WorldProjection& projection) {
    std::vector<WorldShape> out;
    const int mask = projection.cullingMask();
    int order = 0;
    for (const auto& go : detail::AllObjects()) {
        if (go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
        // Counted before the layer test, so a change of mask does not renumber the objects that
        // stay visible.
        ++order;
        // The range check keeps the shift defined; an object whose layer lies outside 0 to 31 is
        // captured whatever the mask.
        if (go->layer >= 0 && go->layer < 32 && !(mask & (1 << go->layer))) continue;
        for (Renderer* r : go->GetComponents<Renderer>())
            if (r->enabled()) AddRendererShape(*r, projection, order, out);
        for (ParticleSystem* ps : go->GetComponents<ParticleSystem>())
            if (ps->enabled()) AddParticleShapes(*ps, projection, order, out);
    }
    // Shapes of one object share its order, so ties are possible; the stable sort leaves those as
    // they were added, renderers before particles.
    std::stable_sort(out.begin(), out.end(), [](const WorldShape& a, const WorldShape& b) {
        auto key = [](const WorldShape& s) {
            return std::make_tuple(s.sortingOrder, s.kind == ShapeKind::Ring ? 0 : 1, s.height, s.order);
        };
        return key(a) < key(b);
    });
    return out;
}

FrameScene CaptureFrame() {
    FrameScene f;
    f.width = Device::ScreenWidth();
    f.height = Device::ScreenHeight();
    WorldProjection projection = WorldProjection::Current(f.width, f.height);
    if (const Camera* c = WorldCamera()) {
        f.worldViewport =
            Rect(c->rect.x * static_cast<float>(f.width), c->rect.y * static_cast<float>(f.height),
                 static_cast<float>(c->pixelWidth()), static_cast<float>(c->pixelHeight()));
        f.worldBackground = c->backgroundColor;
        f.worldBackground.a = 1.0f;
    }
    f.world = CaptureWorld(projection);
    f.ui = ui::EventSystem::DrawList();
    return f;
}

}  // namespace engine::view
