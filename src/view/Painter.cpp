/*
 * Draws a FrameScene through an SDL renderer: clear colour, world viewport, world shapes, then UI
 * items in list order, later ones over earlier ones. Scene points count up from the bottom-left
 * while SDL counts down from the top-left, so rectangles pass through ToBox and shape points
 * through ToSdl. Paint must set height_ before it draws, because the flip depends on it. The fill
 * helpers share the scratch vectors verts_ and rim_, whose contents last only until a helper
 * refills them. Labels and box names get their textures from text_.
 */
#include "view/Painter.h"

#include <algorithm>
#include <cmath>

#include "ui/Widget.h"
#include "view/Palette.h"

namespace engine::view {

namespace {

// Out-of-range values clamp first; 0.5 becomes 127.5 and rounds up to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

SDL_Color ToSdlColor(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// One segment per two pixels of radius, within limits: radius 10 gives 12, 100 gives 50 and 400
// gives 96.
int Segments(float radius) {
    return std::clamp(static_cast<int>(radius * 0.5f), 12, 96);
}

// Where the ray from `c` along `dir` leaves the rectangle (c lies inside or on its edge).
Vector2 RayExit(const Rect& r, Vector2 c, Vector2 dir) {
    // The nearest of the sides the ray heads towards is where it leaves. Nearly zero components
    // are skipped to avoid dividing by them; if both are, t stays infinite and the result falls
    // back to c.
    float t = INFINITY;
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dir.y);
    if (!std::isfinite(t)) t = 0.0f;
    return {c.x + dir.x * t, c.y + dir.y * t};
}

// Horizontal alignment from the pivot's column: 0 left, 1 centre, 2 right; vertical from its row.
int PivotColumn(ui::Pivot p) {
    switch (p) {
        case ui::Pivot::TopLeft:
        case ui::Pivot::Left:
        case ui::Pivot::BottomLeft:
            return 0;
        case ui::Pivot::TopRight:
        case ui::Pivot::Right:
        case ui::Pivot::BottomRight:
            return 2;
        default:
            return 1;
    }
}
int PivotRow(ui::Pivot p) {
    switch (p) {
        case ui::Pivot::TopLeft:
        case ui::Pivot::Top:
        case ui::Pivot::TopRight:
            return 0;
        case ui::Pivot::BottomLeft:
        case ui::Pivot::Bottom:
        case ui::Pivot::BottomRight:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

// Flips to top-down pixels: with height_ 600, a rectangle from y 100 to 150 becomes y0 450 and y1
// 500. Edges are rounded rather than the size, so rectangles at least a pixel thick that share an
// edge meet without a gap or overlap.
Painter::ClipBox Painter::ToBox(const Rect& r) const {
    ClipBox b{static_cast<int>(std::lround(r.xMin())), height_ - static_cast<int>(std::lround(r.yMax())),
              static_cast<int>(std::lround(r.xMax())), height_ - static_cast<int>(std::lround(r.yMin()))};
    // A widget thinner than a pixel still shows as one.
    if (b.x1 == b.x0 && r.width != 0.0f) ++b.x1;
    if (b.y1 == b.y0 && r.height != 0.0f) ++b.y1;
    return b;
}

void Painter::SetClip(const ClipBox* box) {
    if (!box) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{box->x0, box->y0, box->x1 - box->x0, box->y1 - box->y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::SetColor(Color c) {
    SDL_Color s = ToSdlColor(c);
    SetBlend(s.a);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
}

void Painter::SetBlend(Uint8 alpha) {
    // Opaque fills are copies: blending a full-screen box costs several times more in software.
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Builds one triangle from center to each pair of neighbouring rim points. Closed also joins the
// last point to the first: four rim points make four triangles closed and three open.
void Painter::FillFan(Vector2 center, const std::vector<Vector2>& rim, Color c, bool closed) {
    if (rim.size() < 2) return;
    SDL_Color col = ToSdlColor(c);
    SetBlend(col.a);
    verts_.clear();
    size_t n = closed ? rim.size() : rim.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        verts_.push_back({ToSdl(center), col, {0.0f, 0.0f}});
        verts_.push_back({ToSdl(rim[i]), col, {0.0f, 0.0f}});
        verts_.push_back({ToSdl(rim[(i + 1) % rim.size()]), col, {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

void Painter::FillDisc(Vector2 center, float radius, Color c) {
    if (radius <= 0.0f) return;
    int n = Segments(radius);
    rim_.clear();
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        rim_.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    FillFan(center, rim_, c, true);
}

void Painter::StrokeRing(Vector2 center, float radius, float thickness, Color c) {
    // The stroke straddles the radius: radius 100 with thickness 3 runs from 98.5 to 101.5. A
    // stroke thicker than the circle's diameter has its inner edge held at the centre.
    float inner = std::max(0.0f, radius - thickness * 0.5f);
    float outer = radius + thickness * 0.5f;
    if (outer <= 0.0f) return;
    int n = Segments(outer);
    SDL_Color col = ToSdlColor(c);
    SetBlend(col.a);
    verts_.clear();
    for (int i = 0; i < n; ++i) {
        float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / static_cast<float>(n);
        SDL_FPoint i0 = ToSdl({center.x + std::cos(a0) * inner, center.y + std::sin(a0) * inner});
        SDL_FPoint o0 = ToSdl({center.x + std::cos(a0) * outer, center.y + std::sin(a0) * outer});
        SDL_FPoint i1 = ToSdl({center.x + std::cos(a1) * inner, center.y + std::sin(a1) * inner});
        SDL_FPoint o1 = ToSdl({center.x + std::cos(a1) * outer, center.y + std::sin(a1) * outer});
        for (SDL_FPoint p : {i0, o0, o1, i0, o1, i1}) verts_.push_back({p, col, {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
}

// The corners must run around the outline, because the quad is split along the diagonal from 0 to
// 2.
void Painter::FillQuad(const Vector2 (&corners)[4], Color c) {
    SDL_Color col = ToSdlColor(c);
    SetBlend(col.a);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {ToSdl(corners[i]), col, {0.0f, 0.0f}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Painter::Paint(const FrameScene& scene) {
    int w = 0, h = 0;
    // The real output size is preferred, since the vertical flip must match the surface drawn on.
    // Scene coordinates are not rescaled to it.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = scene.width;
        h = scene.height;
    }
    width_ = w;
    height_ = h;
    // World shapes set no clip of their own, so one left by earlier drawing would cut them.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SetColor(scene.clearColor);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    if (scene.worldViewport) {
        ClipBox b = ToBox(*scene.worldViewport);
        SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        SetColor(scene.worldBackground);
        SDL_RenderFillRect(renderer_, &r);
    }
    for (const WorldShape& s : scene.world) DrawShape(s);

    for (const ui::DrawItem& item : scene.ui) {
        ClipBox clip{};
        if (item.clipped) {
            clip = ToBox(item.clipRect);
            if (clip.Empty()) continue;
        }
        const ClipBox* clipPtr = item.clipped ? &clip : nullptr;
        SetClip(clipPtr);
        if (item.kind == ui::WidgetKind::Label)
            DrawLabel(item, clipPtr);
        else if (item.kind == ui::WidgetKind::Sprite || item.kind == ui::WidgetKind::Texture)
            DrawBox(item, clipPtr);
    }
    SetClip(nullptr);
    text_.EndFrame();
}

void Painter::DrawShape(const WorldShape& s) {
    if (s.color.a <= 0.0f) return;
    switch (s.kind) {
        case ShapeKind::Polygon: {
            if (s.points.size() < 3) return;
            // The first point is the fan's centre, so a box with corners 0 to 3 becomes triangles
            // 0-1-2 and 0-2-3. This is sure to cover the shape exactly only for a convex outline.
            FillFan(s.points[0], std::vector<Vector2>(s.points.begin() + 1, s.points.end()), s.color, false);
            SetColor(Darker(s.color, 0.4f));
            std::vector<SDL_FPoint> outline;
            for (Vector2 p : s.points) outline.push_back(ToSdl(p));
            outline.push_back(ToSdl(s.points[0]));
            SDL_RenderDrawLinesF(renderer_, outline.data(), static_cast<int>(outline.size()));
            break;
        }
        case ShapeKind::Disc:
            FillDisc(s.center, s.radius, s.color);
            if (s.radius >= 4.0f) StrokeRing(s.center, s.radius, 1.5f, Darker(s.color, 0.4f));
            break;
        case ShapeKind::Ring: {
            Color wash = s.color;
            wash.a *= 0.12f;
            FillDisc(s.center, s.radius, wash);
            StrokeRing(s.center, s.radius, s.thickness, s.color);
            break;
        }
        case ShapeKind::Segment: {
            if (s.points.size() < 2) return;
            Vector2 a = s.points[0], b = s.points[1];
            float len = std::hypot(b.x - a.x, b.y - a.y);
            float half = std::max(0.5f, s.thickness * 0.5f);
            // n is perpendicular to the line and half its thickness long: from (0, 0) to (10, 0)
            // with thickness 4 it is (0, 2), giving a band from y -2 to 2. Ends that coincide take
            // a fixed direction, which avoids dividing by a zero length.
            Vector2 n = len > 1e-4f ? Vector2((a.y - b.y) / len * half, (b.x - a.x) / len * half)
                                    : Vector2(half, 0.0f);
            const Vector2 q[4] = {{a.x + n.x, a.y + n.y},
                                  {b.x + n.x, b.y + n.y},
                                  {b.x - n.x, b.y - n.y},
                                  {a.x - n.x, a.y - n.y}};
            FillQuad(q, s.color);
            break;
        }
    }
}

void Painter::DrawFilled(const ui::DrawItem& item, Color c) {
    const Rect& r = item.screenRect;
    float f = Mathf::Clamp01(item.fill);
    bool inv = item.invertFill;
    switch (item.fillDirection) {
        case ui::FillDirection::Horizontal: {
            float w = r.width * f;
            Rect part(inv ? r.xMax() - w : r.xMin(), r.yMin(), w, r.height);
            ClipBox b = ToBox(part);
            SDL_Rect s{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            SetColor(c);
            SDL_RenderFillRect(renderer_, &s);
            return;
        }
        case ui::FillDirection::Vertical: {
            // Engine y grows upwards, so the fill rises from the bottom and, inverted, hangs from
            // the top.
            float h = r.height * f;
            Rect part(r.xMin(), inv ? r.yMax() - h : r.yMin(), r.width, h);
            ClipBox b = ToBox(part);
            SDL_Rect s{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            SetColor(c);
            SDL_RenderFillRect(renderer_, &s);
            return;
        }
        default:
            break;
    }
    // Radial fills sweep clockwise from their start edge (counter-clockwise when inverted).
    Vector2 center;
    // Angles are in degrees, counter-clockwise from the right in the engine's y-up space: 90
    // points up and 180 left.
    float start = 0.0f, sweep = 0.0f;
    switch (item.fillDirection) {
        case ui::FillDirection::Radial90:
            // Pivots on the bottom-left corner and sweeps from up to right, or from right to up
            // when inverted.
            center = {r.xMin(), r.yMin()};
            start = inv ? 0.0f : 90.0f;
            sweep = 90.0f;
            break;
        case ui::FillDirection::Radial180:
            // Pivots on the middle of the bottom edge and passes over the top, from left to right
            // or, inverted, from right to left.
            center = {r.center().x, r.yMin()};
            start = inv ? 0.0f : 180.0f;
            sweep = 180.0f;
            break;
        default:
            center = r.center();
            start = 90.0f;
            sweep = 360.0f;
            break;
    }
    float dirSign = inv ? 1.0f : -1.0f;
    // Steps of at most 2 degrees keep the outline close to the rectangle's corners, which rays may
    // pass on either side: half of a 360 sweep takes 90 steps.
    int steps = std::max(2, static_cast<int>(std::ceil(sweep * f / 2.0f)));
    rim_.clear();
    for (int i = 0; i <= steps; ++i) {
        float a = (start + dirSign * sweep * f * static_cast<float>(i) / static_cast<float>(steps)) *
                  Mathf::Deg2Rad;
        rim_.push_back(RayExit(r, center, {std::cos(a), std::sin(a)}));
    }
    FillFan(center, rim_, c, false);
}

void Painter::DrawBox(const ui::DrawItem& item, const ClipBox* clip) {
    const std::string& name = item.kind == ui::WidgetKind::Texture ? item.texture : item.spriteName;
    // No sprite chosen draws nothing, as on the device.
    if (name.empty()) return;
    Color c = NameColor(name) * item.color;
    if (c.a <= 0.0f || item.fill <= 0.0f) return;
    ClipBox box = ToBox(item.screenRect);
    if (box.Empty()) return;
    if (item.fill < 1.0f) {
        DrawFilled(item, c);
        return;
    }
    SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SetColor(c);
    SDL_RenderFillRect(renderer_, &r);
    if (r.w >= 6 && r.h >= 6) {
        SetColor(Darker(c, 0.3f));
        SDL_RenderDrawRect(renderer_, &r);
    }
    // No art exists for sprites, so the box says which one it stands for.
    if (r.w >= 28 && r.h >= 12) DrawBoxName(name, box, clip, c, item.color.a);
}

void Painter::DrawBoxName(const std::string& name, const ClipBox& box, const ClipBox* clip, Color under,
                          float alpha) {
    if (!text_.HasFont()) return;
    int px = std::clamp((box.y1 - box.y0) / 3, 9, 13);
    const TextTexture* tex = text_.Get(name, px, false);
    if (!tex) return;
    ClipBox inner{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    // SetClip replaces the current clip, so the box is intersected with the item's clip by hand;
    // otherwise the name could spill out of that clip.
    if (clip)
        inner = {std::max(inner.x0, clip->x0), std::max(inner.y0, clip->y0), std::min(inner.x1, clip->x1),
                 std::min(inner.y1, clip->y1)};
    if (inner.Empty()) return;
    SetClip(&inner);
    // Dark ink goes on bright boxes and light ink on dark ones; the item's alpha is multiplied in
    // so the name fades with its box.
    Color ink = Luminance(under) > 0.55f ? Color(0.0f, 0.0f, 0.0f, 0.55f * alpha)
                                         : Color(1.0f, 1.0f, 1.0f, 0.6f * alpha);
    DrawTexture(*tex, static_cast<float>(box.x0 + 3), static_cast<float>(box.y0 + 1), ink);
    SetClip(clip);
}

// Takes the top-left corner in top-down pixels, already flipped. The colour and alpha mods stay on
// the texture after the copy, so both are set again for each draw.
void Painter::DrawTexture(const TextTexture& tex, float x, float y, Color c) {
    SDL_Color s = ToSdlColor(c);
    if (s.a == 0) return;
    SDL_SetTextureColorMod(tex.texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(tex.texture, s.a);
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), tex.width, tex.height};
    SDL_RenderCopy(renderer_, tex.texture, nullptr, &dst);
}

void Painter::DrawLabel(const ui::DrawItem& item, const ClipBox* clip) {
    if (!text_.HasFont() || item.runs.empty() || item.fontSize <= 0) return;
    const Rect& r = item.screenRect;
    // Null when there is no widget or it is not a Label; the item is then drawn at scale 1,
    // shrinking to fit and centred.
    const auto* label = dynamic_cast<const ui::Label*>(item.widget.Get());
    float scale = 1.0f;
    if (label && label->height() > 0)
        scale = r.height / static_cast<float>(label->height());
    else if (label && label->width() > 0)
        scale = r.width / static_cast<float>(label->width());
    ui::LabelOverflow overflow = label ? label->overflowMethod : ui::LabelOverflow::ShrinkContent;
    ui::Pivot pivot = label ? label->pivot : ui::Pivot::Center;

    // The scale turns the label's own units into screen pixels: a label 40 high shown 60 high has
    // scale 1.5, so font size 20 becomes 30.
    int px = static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale));
    // One pixel under the minimum is raised to it; anything smaller is not drawn.
    if (px < TextCache::kMinPx - 1) return;
    px = std::clamp(px, TextCache::kMinPx, TextCache::kMaxPx);
    // ResizeFreely passes 0 as its wrap width; the other modes pass at least 1, so a very narrow
    // label cannot end up with that value.
    int wrap =
        overflow == ui::LabelOverflow::ResizeFreely ? 0 : std::max(1, static_cast<int>(std::lround(r.width)));
    // Read until the end of the drawing loops, so the result must stay valid across the Get calls
    // there.
    const TextLayout* layout = &text_.Layout(item.runs, px, wrap);
    // Shrinking follows the toolkit's measure (a line is one font size high).
    for (int i = 0; i < 8 && overflow == ui::LabelOverflow::ShrinkContent; ++i) {
        // Wrapping can change with the size, so each round measures a fresh layout. Three lines at
        // 20 pixels need 60; in a height of 40 the ratio is 0.67 and the next size 13, if the
        // width asks for no less. The one-pixel tolerance keeps tiny overruns from triggering a
        // shrink.
        float lines = static_cast<float>(layout->lines.size());
        float need = lines * static_cast<float>(px);
        float ratio = std::min(need > r.height + 1.0f ? r.height / need : 1.0f,
                               static_cast<float>(layout->width()) > r.width + 1.0f
                                   ? r.width / static_cast<float>(layout->width())
                                   : 1.0f);
        if (ratio >= 1.0f) break;
        // At least one pixel smaller each round, so rounding cannot stall the loop.
        int next = std::min(px - 1, static_cast<int>(std::floor(static_cast<float>(px) * ratio)));
        // When the next size would fall below the minimum, the last layout stands, even if it is
        // still too big.
        if (next < TextCache::kMinPx) break;
        px = next;
        layout = &text_.Layout(item.runs, px, wrap);
    }

    ClipBox own = ToBox(r);
    ClipBox clamp = own;
    // Clamped text is cut at its own rectangle; the other modes may run past it within the item's
    // clip.
    if (overflow == ui::LabelOverflow::ClampContent) {
        if (clip)
            clamp = {std::max(own.x0, clip->x0), std::max(own.y0, clip->y0), std::min(own.x1, clip->x1),
                     std::min(own.y1, clip->y1)};
        if (clamp.Empty()) return;
        SetClip(&clamp);
    }

    const int skip = layout->lineSkip;
    const float blockH = static_cast<float>(skip * static_cast<int>(layout->lines.size()));
    // Top of the text block in top-down pixels. With height_ 600, a rectangle from y 100 to 160
    // and a block 44 high, the top row gives 440, the bottom row 456 and the centre 448.
    float top = 0.0f;
    switch (PivotRow(pivot)) {
        case 0:
            top = static_cast<float>(height_) - r.yMax();
            break;
        case 2:
            top = static_cast<float>(height_) - r.yMin() - blockH;
            break;
        default:
            top = static_cast<float>(height_) - r.center().y - blockH * 0.5f;
            break;
    }
    const int column = PivotColumn(pivot);
    const float fade = item.color.a;
    int offset = std::max(1, px / 24);
    std::vector<std::pair<int, int>> effectOffsets;
    switch (item.effect) {
        case ui::LabelEffect::Shadow:
            effectOffsets = {{offset, offset}};
            break;
        case ui::LabelEffect::Outline:
            effectOffsets = {{-offset, 0}, {offset, 0}, {0, -offset}, {0, offset}};
            break;
        case ui::LabelEffect::Outline8:
            effectOffsets = {{-offset, 0},       {offset, 0},       {0, -offset},      {0, offset},
                             {-offset, -offset}, {offset, -offset}, {-offset, offset}, {offset, offset}};
            break;
        default:
            break;
    }
    Color effectInk = item.effectColor;
    effectInk.a *= fade;

    // Pass 0 draws the effect copies and pass 1 the text. All copies come first, so none covers a
    // neighbouring piece's ink; without an effect, pass 0 is skipped.
    for (int pass = effectOffsets.empty() ? 1 : 0; pass < 2; ++pass) {
        size_t count = pass == 0 ? effectOffsets.size() : 1;
        for (size_t o = 0; o < count; ++o) {
            int dx = pass == 0 ? effectOffsets[o].first : 0;
            int dy = pass == 0 ? effectOffsets[o].second : 0;
            for (size_t li = 0; li < layout->lines.size(); ++li) {
                const TextLine& line = layout->lines[li];
                float x = column == 0   ? r.xMin()
                          : column == 2 ? r.xMax() - static_cast<float>(line.width)
                                        : r.center().x - static_cast<float>(line.width) * 0.5f;
                float y = top + static_cast<float>(skip * static_cast<int>(li));
                for (const TextPiece& piece : line.pieces) {
                    const TextTexture* tex = text_.Get(piece.text, px, piece.bold);
                    if (!tex) continue;
                    float px0 = x + static_cast<float>(piece.x + dx);
                    float py0 = y + static_cast<float>(dy);
                    if (pass == 0) {
                        DrawTexture(*tex, px0, py0, effectInk);
                        continue;
                    }
                    // piece.run indexes item.runs, so the layout has to come from these same runs.
                    Color ink = item.runs[static_cast<size_t>(piece.run)].color;
                    if (!item.gradient) {
                        DrawTexture(*tex, px0, py0, ink);
                        continue;
                    }
                    // A two-band gradient: the upper half in the top colour, the lower in the bottom one.
                    int halfH = tex->height / 2;
                    for (int band = 0; band < 2; ++band) {
                        Color c = ink * (band == 0 ? item.gradientTop : item.gradientBottom);
                        SDL_Color s = ToSdlColor(c);
                        SDL_SetTextureColorMod(tex->texture, s.r, s.g, s.b);
                        SDL_SetTextureAlphaMod(tex->texture, s.a);
                        // The lower band takes the odd row: a height of 15 splits into 7 and 8.
                        // Adding src.y to the target keeps the bands touching.
                        SDL_Rect src{0, band == 0 ? 0 : halfH, tex->width,
                                     band == 0 ? halfH : tex->height - halfH};
                        SDL_Rect dst{static_cast<int>(std::lround(px0)),
                                     static_cast<int>(std::lround(py0)) + src.y, src.w, src.h};
                        SDL_RenderCopy(renderer_, tex->texture, &src, &dst);
                    }
                }
            }
        }
    }
    if (overflow == ui::LabelOverflow::ClampContent) SetClip(clip);
}

}  // namespace engine::view
