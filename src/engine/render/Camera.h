#pragma once
// A camera record: the game sets it, the view and the UI hit test read it. Screen points are in
// pixels from the bottom-left corner; z is the distance in front of the camera.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/values/Math.h"

namespace engine {

class Camera : public Component {
  public:
    float depth = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    int cullingMask = -1;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 0.0f);
    // Normalised viewport on the screen.
    Rect rect = Rect(0.0f, 0.0f, 1.0f, 1.0f);

    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The enabled camera tagged "MainCamera" on an active object with the lowest creation order; the
    // search runs once a frame, so one made later in the same frame is seen from the next frame on.
    static Camera* main();
    // Enabled cameras on active objects by depth (ties in creation order).
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  private:
    // What projecting a point takes from the camera alone, worked out again only when a value it comes
    // from differs in some bit: the HUD projects hundreds of points a frame through one camera.
    struct Projection {
        // From: the world placement (when there is a transform), the settings and the screen size.
        struct Inputs {
            bool placed = false;
            Vector3 position;
            Quaternion rotation;
            float fieldOfView = 0.0f;
            float orthographicSize = 0.0f;
            bool orthographic = false;
            Rect rect;
            int32_t screenWidth = 0;
            int32_t screenHeight = 0;
            // In every bit.
            bool Same(const Inputs& o) const;
        };
        bool known = false;
        Inputs in;
        // To (the inverse turn is applied as a quaternion, as before, so each point rounds as it did).
        Quaternion toCamera;
        float halfFovTan = 0.0f;
        float aspect = 1.0f;
        int pixelWidth = 0;
        int pixelHeight = 0;
        float x0 = 0.0f;
        float y0 = 0.0f;

        Vector3 ToViewport(Vector3 world) const;
    };
    mutable Projection projection_;
    const Projection& CurrentProjection() const;
};

}  // namespace engine
