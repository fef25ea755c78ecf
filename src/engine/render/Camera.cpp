#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

bool IsMain(const Camera* c) {
    return c && c->enabled() && c->gameObject()->ActiveInHierarchy() && c->CompareTag("MainCamera");
}

// Every camera that exists, so the main camera is found without walking every object. Never freed:
// cameras still alive at exit unregister after static destruction.
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Where an object search would meet the camera: objects in creation order (their transforms are
// made with them), then components in their order on the object.
bool FoundBefore(const Camera* a, const Camera* b) {
    const uint64_t oa = detail::World::CreationSeq(a->transform());
    const uint64_t ob = detail::World::CreationSeq(b->transform());
    if (oa != ob) return oa < ob;
    return detail::World::CreationSeq(a) < detail::World::CreationSeq(b);
}

// The first main camera an object search would find: on a live, active object.
Camera* SearchMain() {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (c->IsDestroyed()) continue;
        const GameObject* go = c->gameObject();
        if (!go || go->IsDestroyed() || !IsMain(c)) continue;
        if (!best || FoundBefore(c, best)) best = c;
    }
    return best;
}

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

// Every setting is copied, as the implicit copy would (a new setting joins them here).
Camera::Camera(const Camera& other) : Component(other) {
    depth = other.depth;
    fieldOfView = other.fieldOfView;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    cullingMask = other.cullingMask;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    backgroundColor = other.backgroundColor;
    rect = other.rect;
    Registry().push_back(this);
}

Camera::~Camera() {
    std::vector<Camera*>& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

// Screens ask for the main camera for every number and gauge they place, so the search over every
// object runs once a frame; a found camera is checked again on each call and searched anew when it has
// gone, been disabled or lost its tag.
Camera* Camera::main() {
    static Ref<Camera> cached;
    static int cachedFrame = -1;
    static const int hook = Engine::AddResetHook([] {
        cached = Ref<Camera>();
        cachedFrame = -1;
    });
    (void)hook;
    if (cachedFrame == Time::frameCount() && IsMain(cached.Get())) return cached.Get();
    cached = Ref<Camera>(SearchMain());
    cachedFrame = Time::frameCount();
    return cached.Get();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : FindObjectsByType<Camera>())
        if (c->enabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(rect.width * Device::ScreenWidth()));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(rect.height * Device::ScreenHeight()));
}

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

bool Camera::Projection::Inputs::Same(const Inputs& o) const {
    return placed == o.placed && SameBits(position, o.position) && SameBits(rotation, o.rotation) &&
           SameBits(fieldOfView, o.fieldOfView) && SameBits(orthographicSize, o.orthographicSize) &&
           orthographic == o.orthographic && SameBits(rect, o.rect) && screenWidth == o.screenWidth &&
           screenHeight == o.screenHeight;
}

const Camera::Projection& Camera::CurrentProjection() const {
    Projection& k = projection_;
    const Transform* t = transform();
    Projection::Inputs in;
    in.placed = t != nullptr;
    in.position = in.placed ? t->position() : Vector3::zero();
    in.rotation = in.placed ? t->rotation() : Quaternion::identity();
    in.fieldOfView = fieldOfView;
    in.orthographicSize = orthographicSize;
    in.orthographic = orthographic;
    in.rect = rect;
    in.screenWidth = Device::ScreenWidth();
    in.screenHeight = Device::ScreenHeight();
    if (k.known && k.in.Same(in)) return k;
    k.known = true;
    k.in = in;
    k.toCamera = Quaternion::Inverse(in.rotation);
    k.halfFovTan = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    k.pixelWidth = pixelWidth();
    k.pixelHeight = pixelHeight();
    k.aspect =
        k.pixelHeight > 0 ? static_cast<float>(k.pixelWidth) / static_cast<float>(k.pixelHeight) : 1.0f;
    k.x0 = rect.x * static_cast<float>(in.screenWidth);
    k.y0 = rect.y * static_cast<float>(in.screenHeight);
    return k;
}

Vector3 Camera::Projection::ToViewport(Vector3 world) const {
    const Vector3 p = in.placed ? toCamera * (world - in.position) : world;
    const float halfH = in.orthographic ? in.orthographicSize : p.z * halfFovTan;
    if (halfH == 0.0f) return {0.5f, 0.5f, p.z};
    const float halfW = halfH * aspect;
    return {p.x / (2.0f * halfW) + 0.5f, p.y / (2.0f * halfH) + 0.5f, p.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return CurrentProjection().ToViewport(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 p((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
    const Transform* t = transform();
    return t ? t->position() + t->rotation() * p : p;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    float x0 = rect.x * static_cast<float>(Device::ScreenWidth());
    float y0 = rect.y * static_cast<float>(Device::ScreenHeight());
    return {x0 + v.x * static_cast<float>(pixelWidth()), y0 + v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float x0 = rect.x * static_cast<float>(Device::ScreenWidth());
    float y0 = rect.y * static_cast<float>(Device::ScreenHeight());
    float w = static_cast<float>(std::max(1, pixelWidth()));
    float h = static_cast<float>(std::max(1, pixelHeight()));
    return {(s.x - x0) / w, (s.y - y0) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // ViewportToScreenPoint(WorldToViewportPoint(world)), the pixel sizes worked out once.
    const Projection& k = CurrentProjection();
    const Vector3 v = k.ToViewport(world);
    return {k.x0 + v.x * static_cast<float>(k.pixelWidth), k.y0 + v.y * static_cast<float>(k.pixelHeight),
            v.z};
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine
