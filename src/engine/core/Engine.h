#pragma once
// The engine layer in one include.
#include <functional>

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/core/Component.h"
#include "engine/platform/Debug.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/values/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine {
  public:
    // Back to a fresh start: every object destroyed (OnDisable and OnDestroy run, as in a scene
    // unload, kept roots included) and released, routines and pending loads dropped, templates
    // forgotten, time and frame count at zero, time scale 1, fixed step 1/60 s. Scene and resource
    // registrations and frame phase handlers stay; reset hooks run last.
    static void Reset();
    // Lets a layer clear its own state on Reset; hooks stay registered.
    static int AddResetHook(std::function<void()> hook);
    static void RemoveResetHook(int id);
};

}  // namespace engine
