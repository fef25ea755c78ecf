/*
 * Lays out widgets, panels and cameras and works out their sizes, opacity and place on the screen.
 * Root decides how many units the screen spans and sets the orthographic size of its UI cameras
 * from that, and UICamera then converts between world units and pixels. Widget and Panel rects
 * start in local space around the pivot or clip centre and become world boxes through the
 * transform, which anchors, clipping and touch tests use. Labels derive their size from estimated
 * character widths. Opacity is multiplied up the hierarchy when asked for, not stored.
 */
#include "ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "engine/values/Utf8.h"
#include "ui/EventSystem.h"

namespace engine::ui {

namespace {

// A layer outside 0 to 31 gives no bit, so it matches no mask, and the shift stays within the
// width of an int.
int Bit(int layer) {
    return (layer >= 0 && layer < 32) ? (1 << layer) : 0;
}

// Counts the transform itself: a top-level one gives 1 and null gives 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

// The pivot as a fraction of the size, measured from the bottom left corner with y pointing up.
Vector2 PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0.0f, 1.0f};
        case Pivot::Top:
            return {0.5f, 1.0f};
        case Pivot::TopRight:
            return {1.0f, 1.0f};
        case Pivot::Left:
            return {0.0f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.0f, 0.5f};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::Bottom:
            return {0.5f, 0.0f};
        case Pivot::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

// All four corners are needed because a rotation can make any of them the outermost. The box of a
// rotated rect is therefore larger than the rect itself. Depth is dropped.
Rect WorldAabb(const Transform* t, const Rect& local) {
    Vector3 a = t->TransformPoint(Vector3(local.xMin(), local.yMin(), 0.0f));
    Vector3 b = t->TransformPoint(Vector3(local.xMax(), local.yMax(), 0.0f));
    Vector3 c = t->TransformPoint(Vector3(local.xMin(), local.yMax(), 0.0f));
    Vector3 d = t->TransformPoint(Vector3(local.xMax(), local.yMin(), 0.0f));
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

// ---------------------------------------------------------------- StepComponent

void StepComponent::OnEnable() {
    // Steps are tied to being enabled. An override has to call this one to be registered, as
    // Tweener::OnEnable does.
    EventSystem::AddStepper(this);
}
void StepComponent::OnDisable() {
    EventSystem::RemoveStepper(this);
}

// ---------------------------------------------------------------- Root

float Root::PixelScale() const {
    float sw = static_cast<float>(Device::ScreenWidth());
    float sh = static_cast<float>(Device::ScreenHeight());
    float byWidth = manualWidth > 0 ? sw / static_cast<float>(manualWidth) : 1.0f;
    float byHeight = manualHeight > 0 ? sh / static_cast<float>(manualHeight) : 1.0f;
    // The smaller scale keeps the whole design area on screen. A 2000x1080 screen with a 1000x720
    // design gives 2 and 1.5, so 1.5 is used: the active height is 720 and the active width about
    // 1333.
    if (fitWidth && fitHeight) return std::min(byWidth, byHeight);
    if (fitWidth) return byWidth;
    if (fitHeight) return byHeight;
    return 1.0f;
}

float Root::activeWidth() const {
    return static_cast<float>(Device::ScreenWidth()) / PixelScale();
}
float Root::activeHeight() const {
    return static_cast<float>(Device::ScreenHeight()) / PixelScale();
}

void Root::UpdateScale() {
    seen_[0] = Device::ScreenWidth();
    seen_[1] = Device::ScreenHeight();
    seen_[2] = manualWidth;
    seen_[3] = manualHeight;
    // Packs both flags into one number from 0 to 3. UiStep compares against the same formula, so
    // the two must change together.
    seenFit_ = (fitWidth ? 1 : 0) + (fitHeight ? 2 : 0);
    for (UICamera* cam : gameObject()->GetComponentsInChildren<UICamera>(true)) {
        // Cameras that belong to a Root nested further down are left to that Root.
        if (Root::For(cam->transform()) != this) continue;
        if (Camera* c = cam->camera()) {
            c->orthographic = true;
            c->orthographicSize = activeHeight() * 0.5f / std::max(c->rect.height, 1e-6f);
        }
    }
}

void Root::Awake() {
    EventSystem::Install();
    UpdateScale();
}

void Root::UiStep(float, float) {
    if (seen_[0] != Device::ScreenWidth() || seen_[1] != Device::ScreenHeight() || seen_[2] != manualWidth ||
        seen_[3] != manualHeight || seenFit_ != (fitWidth ? 1 : 0) + (fitHeight ? 2 : 0))
        UpdateScale();
}

Root* Root::For(const Transform* t) {
    if (t)
        if (Root* r = t->gameObject()->GetComponentInParent<Root>(true)) return r;
    // An object outside any Root falls back to one found in the scene, so the result is null only
    // when there is none.
    return FindFirstObjectByType<Root>();
}

// ---------------------------------------------------------------- UICamera

float UICamera::depth() const {
    Camera* c = camera();
    return c ? c->depth : 0.0f;
}

Transform* UICamera::Scope() const {
    Transform* t = transform();
    // A camera placed beside the panels it draws covers its parent's whole subtree. One at the top
    // of the scene, or sharing an object with a Root, covers its own.
    if (!t->parent() || GetComponent<Root>()) return t;
    return t->parent();
}

bool UICamera::Draws(const GameObject* go) const {
    Camera* c = camera();
    // Without a camera component the mask is -1, which has the bit of each layer set.
    int mask = c ? c->cullingMask : -1;
    return (mask & Bit(go->layer)) != 0 && go->transform()->IsChildOf(Scope());
}

bool UICamera::ReceivesEvents(const GameObject* go) const {
    return (eventReceiverMask & Bit(go->layer)) != 0 && Draws(go);
}

namespace {

// Of the UI camera's own camera: the callers placing many points look that camera up once.
float PixelsPerUnitOf(const Camera* c) {
    // Falls back to one pixel per unit where no orthographic scale exists. Otherwise a full-height
    // camera of size 360 on a 1080 pixel screen gives 1080 / 720 = 1.5.
    if (!c || !c->orthographic || c->orthographicSize <= 0.0f) return 1.0f;
    float pixelHeight = static_cast<float>(Device::ScreenHeight()) * c->rect.height;
    return pixelHeight / (2.0f * c->orthographicSize);
}

}  // namespace

// Whatever CurrentPlacement computes from must be compared here, or a stale placement would be
// reused. The camera's position is absent because the conversions read it fresh on each call.
bool UICamera::Placement::Inputs::Same(const Inputs& o) const {
    return componentEdits == o.componentEdits && SameBits(rect, o.rect) && orthographic == o.orthographic &&
           SameBits(orthographicSize, o.orthographicSize) && screenWidth == o.screenWidth &&
           screenHeight == o.screenHeight;
}

const UICamera::Placement& UICamera::CurrentPlacement() const {
    Placement& k = placement_;
    const GameObject* go = gameObject();
    Placement::Inputs in;
    in.componentEdits = go ? go->ComponentEdits() : 0;
    // The remembered camera pointer is used only while the object's components are unchanged.
    // After an edit it could point to a removed component, so the camera is looked up again.
    Camera* c = k.known && k.in.componentEdits == in.componentEdits ? k.camera : camera();
    in.rect = c ? c->rect : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    in.orthographic = c && c->orthographic;
    in.orthographicSize = c ? c->orthographicSize : 0.0f;
    in.screenWidth = Device::ScreenWidth();
    in.screenHeight = Device::ScreenHeight();
    if (k.known && k.in.Same(in)) return k;
    k.known = true;
    k.in = in;
    k.camera = c;
    const float sw = static_cast<float>(in.screenWidth);
    const float sh = static_cast<float>(in.screenHeight);
    // Corner and half size are in pixels. A camera on the right half of a 1920 pixel wide screen
    // has cornerX 960 and halfX 480, which puts its centre at 1440.
    k.cornerX = in.rect.x * sw;
    k.cornerY = in.rect.y * sh;
    k.halfX = in.rect.width * sw * 0.5f;
    k.halfY = in.rect.height * sh * 0.5f;
    k.pixelsPerUnit = PixelsPerUnitOf(c);
    return k;
}

float UICamera::PixelsPerUnit() const {
    return PixelsPerUnitOf(camera());
}

Vector2 UICamera::WorldToScreen(Vector3 world) const {
    // Only the offset from the camera's position counts; rotation and depth are ignored. For a
    // full-screen camera at x 0 on a 1920 pixel screen with 1.5 pixels per unit, world x 100 maps
    // to 960 + 150 = 1110, and ScreenToWorld takes 1110 back to 100.
    const Placement& k = CurrentPlacement();
    const Vector3 p = transform()->position();
    return {k.cornerX + k.halfX + (world.x - p.x) * k.pixelsPerUnit,
            k.cornerY + k.halfY + (world.y - p.y) * k.pixelsPerUnit};
}

Vector3 UICamera::ScreenToWorld(Vector2 screen) const {
    const Placement& k = CurrentPlacement();
    const Vector3 p = transform()->position();
    return {p.x + (screen.x - k.cornerX - k.halfX) / k.pixelsPerUnit,
            p.y + (screen.y - k.cornerY - k.halfY) / k.pixelsPerUnit, 0.0f};
}

void UICamera::Awake() {
    EventSystem::Install();
    // Sizes a camera that appears after its Root was last updated, since the Root's own step
    // reacts only to changes in the screen or its settings.
    if (Root* r = Root::For(transform())) r->UpdateScale();
}

std::vector<UICamera*> UICamera::ByDepthDescending() {
    std::vector<UICamera*> cams;
    for (UICamera* u : FindObjectsByType<UICamera>()) {
        Camera* c = u->camera();
        if (u->enabled() && c && c->enabled()) cams.push_back(u);
    }
    // Later-created cameras of equal depth come first, as they draw later.
    std::reverse(cams.begin(), cams.end());
    // The sort must be stable, or the reversed order among cameras of equal depth would be lost.
    std::stable_sort(cams.begin(), cams.end(),
                     [](UICamera* a, UICamera* b) { return a->depth() > b->depth(); });
    return cams;
}

UICamera* UICamera::For(const GameObject* go) {
    return For(go, FindObjectsByType<UICamera>());
}

// Takes the camera list as an argument so that a caller with many objects can gather it once.
UICamera* UICamera::For(const GameObject* go, const std::vector<UICamera*>& cameras) {
    UICamera* best = nullptr;
    int bestDepth = -1;
    for (UICamera* u : cameras) {
        Camera* c = u->camera();
        if (!u->enabled() || !c || !c->enabled() || !u->Draws(go)) continue;
        int d = Depth(u->Scope());
        // The most deeply nested scope wins, so a camera inside a sub-tree takes that sub-tree
        // over from one higher up. On a tie the first in the list stays.
        if (d > bestDepth) {
            best = u;
            bestDepth = d;
        }
    }
    return best;
}

// ---------------------------------------------------------------- Panel

Rect Panel::LocalViewRect() const {
    if (clipping != Clipping::None) {
        // The offset shifts the clip window without touching its centre. Centre (0, 0), offset
        // (10, 0) and size 200x100 give a rect starting at (-90, -50).
        Vector2 c = clipCenter + clipOffset;
        return {c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
    }
    // Unclipped: the screen area of the root, centred on the camera that draws the panel.
    Root* root = Root::For(transform());
    float w = root ? root->activeWidth() : static_cast<float>(Device::ScreenWidth());
    float h = root ? root->activeHeight() : static_cast<float>(Device::ScreenHeight());
    Vector3 centre;
    if (UICamera* cam = UICamera::For(gameObject())) centre = cam->transform()->position();
    Vector3 local = transform()->InverseTransformPoint(centre);
    return {local.x - w * 0.5f, local.y - h * 0.5f, w, h};
}

Rect Panel::WorldViewRect() const {
    return WorldAabb(transform(), LocalViewRect());
}

float Panel::FinalAlpha() const {
    float a = alpha;
    for (Panel* p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
    return a;
}

Panel* Panel::parentPanel() const {
    // Starting at the parent means this panel can't find itself, so the loops that follow
    // parentPanel() upwards come to an end.
    Transform* parent = transform()->parent();
    return parent ? Panel::For(parent) : nullptr;
}

void Panel::UpdateAnchors() {
    for (Widget* w : gameObject()->GetComponentsInChildren<Widget>(true))
        if (w->IsAnchored()) w->UpdateAnchors();
}

bool Panel::IsVisible(Vector3 world) const {
    // The point has to lie inside the clip of each panel up the chain, and a point on the edge
    // still counts as inside.
    for (const Panel* p = this; p; p = p->parentPanel()) {
        if (!p->HasClip()) continue;
        Rect r = p->WorldViewRect();
        if (world.x < r.xMin() || world.x > r.xMax() || world.y < r.yMin() || world.y > r.yMax())
            return false;
    }
    return true;
}

Panel* Panel::For(const Transform* t) {
    return t ? t->gameObject()->GetComponentInParent<Panel>(true) : nullptr;
}

// ---------------------------------------------------------------- Widget

void Widget::SetWidth(int w) {
    SetDimensions(w, height_);
}
void Widget::SetHeight(int h) {
    SetDimensions(width_, h);
}

void Widget::SetDimensions(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    // OnResize runs only on a real change, after negative sizes have been raised to 0. Repeated
    // calls from anchoring or label fitting with the same result cost nothing more.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnResize();
}

Vector2 Widget::pivotOffset() const {
    return PivotOffset(pivot);
}

Rect Widget::LocalRect() const {
    Vector2 po = pivotOffset();
    float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Places the rect so that the pivot is at the local origin. A 200x100 widget with a Top pivot
    // starts at (-100, -100) and reaches up to y 0.
    return {-po.x * w, -po.y * h, w, h};
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    Rect r = LocalRect();
    const Transform* t = transform();
    // Clockwise from the bottom left in the widget's own space; a rotation or flip can put them
    // elsewhere in the world.
    return {t->TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)),
            t->TransformPoint(Vector3(r.xMin(), r.yMax(), 0.0f)),
            t->TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)),
            t->TransformPoint(Vector3(r.xMax(), r.yMin(), 0.0f))};
}

Rect Widget::WorldRect() const {
    return WorldAabb(transform(), LocalRect());
}

float Widget::FinalAlpha() const {
    float a = color.a;
    // Every widget and panel above fades what lies below it.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (Widget* w : go->GetComponents<Widget>()) a *= w->color.a;
        for (Panel* p : go->GetComponents<Panel>()) a *= p->alpha;
    }
    // The loop above begins at the parent, so panels on the widget's own object are added here.
    // Other widgets on that object don't count.
    for (Panel* p : gameObject()->GetComponents<Panel>()) a *= p->alpha;
    return a;
}

Color Widget::FinalColor() const {
    Color c = color;
    c.a = FinalAlpha();
    return c;
}

bool Widget::IsVisible() const {
    // Clipping plays no part here; Panel::IsVisible tests a point against the clip rects.
    return isActiveAndEnabled() && FinalAlpha() > 0.001f;
}

void Widget::SetAnchor(Transform* target, float left, float bottom, float right, float top) {
    // The four numbers are signed world offsets added to the target's matching edge. A margin of
    // 10 on all sides is therefore left 10, bottom 10, right -10 and top -10.
    leftAnchor = {Ref<Transform>(target), 0.0f, left};
    rightAnchor = {Ref<Transform>(target), 1.0f, right};
    bottomAnchor = {Ref<Transform>(target), 0.0f, bottom};
    topAnchor = {Ref<Transform>(target), 1.0f, top};
    UpdateAnchors();
}

bool Widget::IsAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void Widget::UpdateAnchors() {
    Transform* parent = transform()->parent();
    Rect current = WorldAabb(transform(), LocalRect());
    auto targetRect = [&](const Anchor& a, Rect& out) {
        Transform* t = a.target.Get();
        // An unset target leaves `out` untouched, and the side concerned keeps its current world
        // position from `current`.
        if (!t) return false;
        if (Widget* w = t->gameObject()->GetComponent<Widget>())
            out = w->WorldRect();
        else if (Panel* p = t->gameObject()->GetComponent<Panel>())
            out = p->WorldViewRect();
        else
            out = Rect(t->position().x, t->position().y, 0.0f, 0.0f);
        return true;
    };
    float x0 = current.xMin(), x1 = current.xMax(), y0 = current.yMin(), y1 = current.yMax();
    Rect r;
    if (targetRect(leftAnchor, r)) x0 = r.xMin() + r.width * leftAnchor.relative + leftAnchor.absolute;
    // With a target from x -100 to 100, relative 1 and absolute -10, the right edge lands at -100
    // + 200 - 10 = 90. A target with neither widget nor panel has zero width, so only the absolute
    // part counts.
    if (targetRect(rightAnchor, r)) x1 = r.xMin() + r.width * rightAnchor.relative + rightAnchor.absolute;
    if (targetRect(bottomAnchor, r)) y0 = r.yMin() + r.height * bottomAnchor.relative + bottomAnchor.absolute;
    if (targetRect(topAnchor, r)) y1 = r.yMin() + r.height * topAnchor.relative + topAnchor.absolute;
    // Work in the parent's space so the widget's own scale is left alone.
    Vector3 lo(x0, y0, transform()->position().z), hi(x1, y1, transform()->position().z);
    if (parent) {
        lo = parent->InverseTransformPoint(lo);
        hi = parent->InverseTransformPoint(hi);
    }
    Vector3 scale = transform()->localScale();
    // Width and height are stored before scaling, so a span of 100 at scale 0.5 needs a width of
    // 200. A scale of zero is treated as 1 to avoid dividing by it.
    float sx = scale.x != 0.0f ? scale.x : 1.0f, sy = scale.y != 0.0f ? scale.y : 1.0f;
    int w = static_cast<int>(std::lround((hi.x - lo.x) / sx));
    int h = static_cast<int>(std::lround((hi.y - lo.y) / sy));
    SetDimensions(w, h);
    Vector2 po = pivotOffset();
    Vector3 lp = transform()->localPosition();
    // Puts the pivot at its fraction of the span between the edges, using the unrounded edges, and
    // keeps the local z.
    transform()->SetLocalPosition(Vector3(lo.x + (hi.x - lo.x) * po.x, lo.y + (hi.y - lo.y) * po.y, lp.z));
}

int Widget::RenderQueue() const {
    // Walks the draw list on each call and returns the first entry for this widget, or -1 when it
    // isn't in the list.
    for (const DrawItem& item : EventSystem::DrawList())
        if (item.widget.Get() == this) return item.renderQueue;
    return -1;
}

void Widget::OnEnable() {
    EventSystem::Install();
}

// ---------------------------------------------------------------- Label

void Label::SetText(std::string text) {
    // Unchanged text skips the refit. Typewriter::Complete depends on this being cheap, as it
    // often sets the text its last step has just shown.
    if (text == text_) return;
    text_ = std::move(text);
    Fit();
}

std::string Label::plainText() const {
    return supportEncoding ? Markup::Strip(text_) : text_;
}

std::vector<TextRun> Label::Runs() const {
    if (!supportEncoding) return {TextRun{text_, color, false}};
    return Markup::Parse(text_, color);
}

std::vector<std::string> Label::PrintedLines() const {
    std::string plain = plainText();
    float charWidth = static_cast<float>(fontSize) * 0.5f;
    // A freely resizing label must ignore width_, because Fit sets the width from these very
    // lines.
    bool wrap = overflowMethod != LabelOverflow::ResizeFreely && width_ > 0;
    float limit = static_cast<float>(width_);
    std::vector<std::string> lines;
    std::string line;
    float lineWidth = 0.0f;
    for (size_t i = 0; i < plain.size();) {
        unsigned char c = static_cast<unsigned char>(plain[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            lineWidth = 0.0f;
            ++i;
            continue;
        }
        size_t len = engine::utf8::NextChar(plain, i) - i;
        // Wide scripts take a full em, Latin half of one.
        float w = len == 1 ? charWidth : charWidth * 2.0f;
        // At font size 20 and width 60 a Latin letter takes 10, so "abcdefgh" breaks into "abcdef"
        // and "gh"; words are not kept together. The check for an empty line lets a character
        // wider than the limit stand alone, without which the loop would add empty lines and never
        // advance.
        if (wrap && lineWidth + w > limit && !line.empty()) {
            lines.push_back(line);
            line.clear();
            lineWidth = 0.0f;
            // A space that would open the wrapped line is dropped; any other character falls
            // through and starts the new line.
            if (c == ' ') {
                ++i;
                continue;
            }
        }
        line.append(plain, i, len);
        lineWidth += w;
        i += len;
    }
    // Empty text still gives one empty line, while a trailing newline adds none.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

Vector2 Label::printedSize() const {
    // PrintedLines would report one line for empty text, so this is what gives an empty label no
    // height.
    if (text_.empty()) return Vector2::zero();
    float charWidth = static_cast<float>(fontSize) * 0.5f;
    float widest = 0.0f;
    std::vector<std::string> lines = PrintedLines();
    for (const std::string& l : lines) {
        float w = 0.0f;
        for (size_t i = 0; i < l.size();) {
            size_t len = engine::utf8::NextChar(l, i) - i;
            // These widths must match those in PrintedLines, or the fitted size would disagree
            // with where the lines break.
            w += len == 1 ? charWidth : charWidth * 2.0f;
            i += len;
        }
        widest = std::max(widest, w);
    }
    return {widest, static_cast<float>(lines.size()) * static_cast<float>(fontSize)};
}

void Label::Fit() {
    Vector2 s = printedSize();
    // Sizes are rounded up so the text isn't cut short by a fraction. ResizeHeight keeps the
    // width, which the lines were wrapped to, and any other method leaves the size alone.
    if (overflowMethod == LabelOverflow::ResizeFreely)
        SetDimensions(static_cast<int>(std::ceil(s.x)), static_cast<int>(std::ceil(s.y)));
    else if (overflowMethod == LabelOverflow::ResizeHeight)
        SetHeight(static_cast<int>(std::ceil(s.y)));
}

// ---------------------------------------------------------------- Sprite

const SpriteInfo* Sprite::GetAtlasSprite() const {
    const Atlas* a = Resources::Load<Atlas>(atlas);
    return a ? a->GetSprite(spriteName) : nullptr;
}

void Sprite::MakePixelPerfect() {
    // When the atlas or the sprite can't be found, the widget keeps its present size.
    if (const SpriteInfo* s = GetAtlasSprite()) SetDimensions(s->width, s->height);
}

// ---------------------------------------------------------------- TouchCollider

Rect TouchCollider::LocalRect() const {
    // A fitted collider reads the widget's rect on each call and so follows its size and pivot.
    // Without a widget it falls back to center and size.
    if (autoFit)
        if (Widget* w = GetComponent<Widget>()) return w->LocalRect();
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Rect TouchCollider::WorldRect() const {
    return WorldAabb(transform(), LocalRect());
}

bool TouchCollider::ContainsWorld(Vector3 world) const {
    Rect r = WorldRect();
    // Edges count as inside and z is ignored. The test is against the world box, which for a
    // rotated collider covers more than its rect.
    return world.x >= r.xMin() && world.x <= r.xMax() && world.y >= r.yMin() && world.y <= r.yMax();
}

}  // namespace engine::ui
