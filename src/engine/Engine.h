#pragma once
// The engine layer in one include.
#include <functional>

#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Frame.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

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
